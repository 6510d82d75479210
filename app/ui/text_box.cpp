#include "app/ui/text_box.h"

#include <QValidator>
#include <algorithm>

namespace quorvel::ui {

namespace {

// Where an edit turned `before` into `after`: it kept `head` characters at the start and `tail`
// at the end and put in what lies between. The caret after an insertion ends what it put in,
// which tells apart the places a repeated character could have gone.
struct Edit {
    qsizetype head = 0;
    qsizetype tail = 0;
};

Edit editBetween(const QString& before, const QString& after, int caret) {
    Edit edit;
    const qsizetype afterCaret = after.size() - std::clamp<qsizetype>(caret, 0, after.size());
    if (afterCaret <= before.size() && after.right(afterCaret) == before.right(afterCaret)) {
        edit.tail = afterCaret;
    } else {
        while (edit.tail < std::min(before.size(), after.size()) &&
               after[after.size() - 1 - edit.tail] == before[before.size() - 1 - edit.tail]) {
            ++edit.tail;
        }
    }
    const qsizetype headRoom = std::min(before.size(), after.size()) - edit.tail;
    while (edit.head < headRoom && after[edit.head] == before[edit.head]) ++edit.head;
    return edit;
}

}  // namespace

// Every change of the text passes here before it is shown, whether typed, pasted, dropped,
// undone or written by code, so the limit cannot be got round by another way in.
class TypedLengthLimit : public QValidator {
public:
    explicit TypedLengthLimit(TextBox& box) : QValidator(&box), box_(box) {}

    State validate(QString& input, int& cursor) const override {
        const QString& before = box_.shown_;
        // A text written longer by code may still be shortened or edited within its length.
        const qsizetype room = std::max<qsizetype>(box_.typedLimit_, before.size());
        if (!box_.writing_ && input.size() > room) {
            // Of what the edit put in, only as much as fits is kept, as when typing into a
            // full box: nothing, and the caret stays where it was.
            const Edit edit = editBetween(before, input, cursor);
            const qsizetype added = input.size() - edit.head - edit.tail;
            const qsizetype kept = added - (input.size() - room);
            input = input.left(edit.head + kept) + input.right(edit.tail);
            cursor = static_cast<int>(edit.head + kept);
        }
        box_.shown_ = input;
        return Acceptable;
    }

private:
    TextBox& box_;
};

TextBox::TextBox(const QString& text, int typedLimit, QWidget* parent)
    : QLineEdit(text, parent), typedLimit_(typedLimit), shown_(text) {
    if (typedLimit_ > 0) setValidator(new TypedLengthLimit(*this));
}

void TextBox::showText(const QString& text) {
    if (this->text() == text) return;
    writing_ = true;
    setText(text);
    writing_ = false;
}

}  // namespace quorvel::ui
