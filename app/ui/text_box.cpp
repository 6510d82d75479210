#include "app/ui/text_box.h"

#include <QValidator>
#include <algorithm>

namespace quorvel::ui {

// Every change of the text passes here before it is shown, whether typed, pasted, dropped,
// undone or written by code, so the limit cannot be got round by another way in.
class TypedLengthLimit : public QValidator {
public:
    explicit TypedLengthLimit(TextBox& box) : QValidator(&box), box_(box) {}

    State validate(QString& input, int& cursor) const override {
        const qsizetype before = box_.shown_.size();
        const bool grows = input.size() > box_.typedLimit_ && input.size() > before;
        if (!box_.writing_ && grows) {
            // Refused by putting the text back as it was, caret before what was added. A text
            // written longer by code may still be shortened or edited within its length.
            cursor = std::max(0, cursor - static_cast<int>(input.size() - before));
            input = box_.shown_;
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
