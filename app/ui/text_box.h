#pragma once
// A text box whose length limit holds for what a person types, not for what the calculator
// writes: a handler may put a longer text in it, and it shows whole.

#include <QLineEdit>

namespace quorvel::ui {

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    // `typedLimit` characters at most by typing, pasting or dropping; 0 for no limit.
    TextBox(const QString& text, int typedLimit, QWidget* parent = nullptr);

    // Shows a text written by code, whatever its length. The caret stays where it is when the
    // text is already shown.
    void showText(const QString& text);

    int typedLimit() const { return typedLimit_; }

private:
    friend class TypedLengthLimit;

    int typedLimit_ = 0;
    bool writing_ = false;
    // The text as it stood before the edit being checked.
    QString shown_;
};

}  // namespace quorvel::ui
