// A text box's length limit holds for a person's edits only.
#include "app/ui/text_box.h"

#include <gtest/gtest.h>

namespace quorvel::ui {
namespace {

TEST(TextBoxTest, APersonsEditKeepsOnlyWhatFitsAndTheCaretStaysBehindIt) {
    const struct {
        const char* shown;  // written by code
        int caret;
        int selected;  // characters selected from the caret on
        const char* put;
        const char* result;
        int caretAfter;
    } cases[] = {
        {"12345", 5, 0, "6", "12345", 5},    // a full box takes no more
        {"12345", 2, 0, "3", "12345", 2},    // nor in the middle, next to the same digit
        {"", 0, 0, "abcdefg", "abcde", 5},   // a paste is cut to fit
        {"12", 1, 0, "abcd", "1abc2", 4},    // ... wherever it goes
        {"12345", 1, 2, "xyz", "1xy45", 3},  // a selection is replaced, the rest cut
        {"-214.4", 3, 0, "7", "-214.4", 3},  // a longer code text does not grow
        {"-214.4", 0, 6, "9", "9", 1},       // but is typed over
        {"-214.4", 6, 0, "", "-214.4", 6},   // nothing put in changes nothing
    };
    for (const auto& c : cases) {
        TextBox box(QString(), 5);
        box.showText(QString::fromLatin1(c.shown));
        ASSERT_EQ(box.text(), QString::fromLatin1(c.shown)) << c.shown;
        box.setSelection(c.caret, c.selected);
        if (c.selected == 0) box.setCursorPosition(c.caret);
        box.insert(QString::fromLatin1(c.put));
        EXPECT_EQ(box.text(), QString::fromLatin1(c.result)) << c.shown << " + " << c.put;
        EXPECT_EQ(box.cursorPosition(), c.caretAfter) << c.shown << " + " << c.put;
    }
}

TEST(TextBoxTest, WithoutALimitAnythingFits) {
    TextBox box(QString(), 0);
    box.insert(QStringLiteral("1234567890"));
    EXPECT_EQ(box.text(), QStringLiteral("1234567890"));
}

}  // namespace
}  // namespace quorvel::ui
