// A text box's length limit holds for what a person puts in, never for what the calculator
// writes, and it leaves the box's undo history as QLineEdit keeps it.
#include "app/ui/text_box.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTabWidget>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>

#include "tests/ui/window_fixture.h"

namespace quorvel::ui {
namespace {

// The ways a person's hands change a box.
enum class Hand {
    Select,     // sets the selection: `start`, `length` (0 for the caret alone)
    Type,       // key presses, one a character
    Backspace,  // one key press
    PasteKeys,  // `text` onto the clipboard, then the paste keystroke
    PasteMenu,  // `text` onto the clipboard, then Paste from the box's own context menu
    Drop,       // `text` dropped at the end of the box
    Compose,    // `text` committed by an input method
    UndoKeys,   // the undo keystroke
    Undo,       // QLineEdit::undo(), as the context menu's Undo calls it
    Redo,       // the redo keystroke
};

struct Step {
    Hand hand;
    const char* text = "";  // UTF-8
    int start = 0;
    int length = 0;
};

constexpr int kCaretNotChecked = -1;

struct DropOutcome {
    bool accepted;
    Qt::DropAction action;
};

// `text` dragged in from another program and dropped at the end of the box; Shift asks for a
// move.
DropOutcome dropAtTheEnd(QLineEdit& box, const QString& text,
                         Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QMimeData data;
    data.setText(text);
    const QPoint at(box.width() - 1, box.height() / 2);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    // The drop goes to the widget that took the drag's entry.
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, modifiers);
    QApplication::sendEvent(&box, &enter);
    QDropEvent drop(at, actions, &data, Qt::LeftButton, modifiers);
    QApplication::sendEvent(&box, &drop);
    return {drop.isAccepted(), drop.dropAction()};
}

void press(QWidget& target, QKeySequence::StandardKey standard) {
    const QKeyCombination combination = QKeySequence(standard)[0];
    QKeyEvent event(QEvent::KeyPress, combination.key(), combination.keyboardModifiers());
    QApplication::sendEvent(&target, &event);
}

void pressText(QWidget& target, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character outside the basic plane comes from one key as its two halves.
        const qsizetype units = text[i].isHighSurrogate() ? 2 : 1;
        QKeyEvent event(QEvent::KeyPress, 0, Qt::NoModifier, text.mid(i, units));
        QApplication::sendEvent(&target, &event);
        i += units - 1;
    }
}

// Ra's box on the Astable page. Only key presses are sent, never releases: a release runs Ra's
// own entry handler, which may write the box, and that is not what these cases are about.
class TextBoxEditTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        widget<QTabWidget>("SSTab1").setCurrentIndex(0);
    }

    QLineEdit& ra() { return widget<QLineEdit>("Text1"); }

    // A pot typed as a negative value puts a six-character text into the box.
    void writeLongRaText() {
        auto& pot = widget<QComboBox>("Combo2");
        pot.lineEdit()->selectAll();
        typeInto(*pot.lineEdit(), QStringLiteral("-2144"));
        widget<QScrollBar>("Slider1").setValue(100);
        ASSERT_EQ(ra().text(), QStringLiteral("-214.4"));
    }

    static void pasteFromMenu(QLineEdit& box) {
        const QPoint at(box.width() / 2, box.height() / 2);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, box.mapToGlobal(at));
        QApplication::sendEvent(&box, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QAction* paste = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->text().contains(QStringLiteral("Paste"))) paste = action;
        }
        ASSERT_NE(paste, nullptr);
        paste->trigger();
        menu->close();
    }

    void apply(const Step& step) {
        QLineEdit& box = ra();
        const QString text = QString::fromUtf8(step.text);
        switch (step.hand) {
            case Hand::Select:
                if (step.length == 0) {
                    box.setCursorPosition(step.start);
                } else {
                    box.setSelection(step.start, step.length);
                }
                break;
            case Hand::Type:
                pressText(box, text);
                break;
            case Hand::Backspace: {
                QKeyEvent event(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
                QApplication::sendEvent(&box, &event);
                break;
            }
            case Hand::PasteKeys:
                QApplication::clipboard()->setText(text);
                press(box, QKeySequence::Paste);
                break;
            case Hand::PasteMenu:
                QApplication::clipboard()->setText(text);
                pasteFromMenu(box);
                break;
            case Hand::Drop:
                dropAtTheEnd(box, text);
                break;
            case Hand::Compose: {
                QInputMethodEvent event;
                event.setCommitString(text);
                QApplication::sendEvent(&box, &event);
                break;
            }
            case Hand::UndoKeys:
                press(box, QKeySequence::Undo);
                break;
            case Hand::Undo:
                box.undo();
                break;
            case Hand::Redo:
                press(box, QKeySequence::Redo);
                break;
        }
    }
};

TEST_F(TextBoxEditTest, WhatAPersonPutsInIsCutToTheRoomLeftAndStaysUndoable) {
    constexpr const char* kLong = "-214.4";             // written by the calculator
    constexpr const char* kStart = "0";                 // the box's text at start
    constexpr const char* kEmoji = "\xF0\x9F\x98\x80";  // two UTF-16 units
    const Step selectLong{Hand::Select, "", 0, 6};
    const Step selectStart{Hand::Select, "", 0, 1};
    const struct Case {
        const char* written;
        Step selection;
        std::initializer_list<Step> input;
        const char* shown;  // in the box and in the control
        int caret;
        bool undoable;
    } cases[] = {
        // A paste over a longer written text keeps what fits of it, as an undoable edit.
        {kLong, selectLong, {{Hand::PasteKeys, "1234567"}}, "12345", 5, true},
        {kLong,
         selectLong,
         {{Hand::PasteKeys, "1234567"}, {Hand::Undo}},
         kLong,
         kCaretNotChecked,
         false},
        // Undo brings the written text back whole, by either way in, and redo repeats the edit.
        {kLong, selectLong, {{Hand::Type, "0"}, {Hand::Undo}}, kLong, kCaretNotChecked, false},
        {kLong, selectLong, {{Hand::Type, "0"}, {Hand::UndoKeys}}, kLong, kCaretNotChecked, false},
        {kLong,
         selectLong,
         {{Hand::Type, "0"}, {Hand::Undo}, {Hand::Redo}},
         "0",
         kCaretNotChecked,
         true},
        // Into a longer written text nothing goes, over a selection nothing comes back for it,
        // and deleting from it is always allowed.
        {kLong, {Hand::Select, "", 3, 0}, {{Hand::Type, "7"}}, kLong, 3, false},
        {kLong, {Hand::Select, "", 5, 1}, {{Hand::Type, "9"}}, "-214.", 5, true},
        {kLong, {Hand::Select, "", 6, 0}, {{Hand::Backspace}, {Hand::Type, "9"}}, "-214.", 5, true},
        {kLong, selectLong, {{Hand::Type, "9"}}, "9", 1, true},
        // A cut paste is one undo step of its own, after the typing before it.
        {kStart, selectStart, {{Hand::Type, "12"}, {Hand::PasteKeys, "abcdef"}}, "12abc", 5, true},
        {kStart,
         selectStart,
         {{Hand::Type, "12"}, {Hand::PasteKeys, "abcdef"}, {Hand::Undo}},
         "12",
         kCaretNotChecked,
         true},
        {kStart,
         selectStart,
         {{Hand::Type, "12"}, {Hand::PasteKeys, "abcdef"}, {Hand::Undo}, {Hand::Redo}},
         "12abc",
         kCaretNotChecked,
         true},
        // A full box takes no more, wherever the caret is.
        {kStart,
         selectStart,
         {{Hand::Type, "123456"}, {Hand::Select, "", 2, 0}, {Hand::Type, "3"}},
         "12345",
         2,
         true},
        // A paste goes in at the caret, over what is selected.
        {kStart,
         selectStart,
         {{Hand::Type, "12"}, {Hand::Select, "", 1, 0}, {Hand::PasteKeys, "abcd"}},
         "1abc2",
         4,
         true},
        {kStart,
         selectStart,
         {{Hand::Type, "12345"}, {Hand::Select, "", 1, 2}, {Hand::PasteKeys, "xyz"}},
         "1xy45",
         3,
         true},
        // A character is never split: neither the two halves of one beyond the basic plane nor
        // a letter and its accent.
        {kStart, selectStart, {{Hand::Type, "1234"}, {Hand::PasteKeys, kEmoji}}, "1234", 4, true},
        {kStart, selectStart, {{Hand::Type, "1234"}, {Hand::Type, kEmoji}}, "1234", 4, true},
        {kStart,
         selectStart,
         {{Hand::Type, "123"}, {Hand::PasteKeys, "\xF0\x9F\x98\x80x"}},
         "123\xF0\x9F\x98\x80",
         5,
         true},
        {kStart,
         selectStart,
         {{Hand::Type, "1234"}, {Hand::PasteKeys, "e\xCC\x81"}},
         "1234",
         4,
         true},
        // The other ways in are cut alike.
        {kStart, selectStart, {{Hand::PasteMenu, "1234567"}}, "12345", 5, true},
        {kStart, selectStart, {{Hand::Type, "12"}, {Hand::Drop, "abcdef"}}, "12abc", 5, true},
        {kStart, selectStart, {{Hand::Type, "12"}, {Hand::Compose, "abcdef"}}, "12abc", 5, true},
    };
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const Case& c = cases[row];
        SCOPED_TRACE(testing::Message() << "row " << row << ": " << c.written << " -> " << c.shown);
        SetUp();  // a fresh window, its box without history
        if (std::string(c.written) == kLong) writeLongRaText();
        ASSERT_EQ(ra().text().toStdString(), c.written);
        apply(c.selection);
        for (const Step& step : c.input) apply(step);

        EXPECT_EQ(ra().text().toStdString(), c.shown);
        EXPECT_EQ(window_->form().text("Text1"), c.shown);
        if (c.caret != kCaretNotChecked) {
            EXPECT_EQ(ra().cursorPosition(), c.caret);
        }
        EXPECT_EQ(ra().isUndoAvailable(), c.undoable);
    }
}

// A drop cut to fit is taken as a copy, so that a source which moves its text keeps what did
// not come in; a drop with no room at all is refused.
TEST(TextBoxTest, ADropCutToFitLeavesItsSourceWhole) {
    const struct {
        const char* shown;
        const char* result;
        bool accepted;
        Qt::DropAction action;
    } cases[] = {
        {"12", "12abc", true, Qt::MoveAction},
        {"1234", "1234a", true, Qt::CopyAction},
        {"12345", "12345", false, Qt::MoveAction},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        TextBox box(QString(), 5);
        box.showText(QString::fromLatin1(c.shown));
        const DropOutcome outcome = dropAtTheEnd(box, QStringLiteral("abc"), Qt::ShiftModifier);
        EXPECT_EQ(box.text().toStdString(), c.result);
        EXPECT_EQ(outcome.accepted, c.accepted);
        if (c.accepted) {
            EXPECT_EQ(outcome.action, c.action);
        }
    }
}

TEST(TextBoxTest, WithoutALimitAnythingFits) {
    TextBox box(QString(), 0);
    pressText(box, QStringLiteral("1234567890"));
    QApplication::clipboard()->setText(QStringLiteral("abcdefghij"));
    press(box, QKeySequence::Paste);
    EXPECT_EQ(box.text().toStdString(), "1234567890abcdefghij");
}

}  // namespace
}  // namespace quorvel::ui
