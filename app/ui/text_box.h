#pragma once
// A text box whose length limit holds for what a person puts in, not for what the calculator
// writes: a handler may put a longer text in it, and it shows whole.

#include <QClipboard>
#include <QLineEdit>

namespace quorvel::ui {

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    // At most `typedLimit` UTF-16 units by typing, pasting, dropping or composing; 0 for no
    // limit.
    TextBox(const QString& text, int typedLimit, QWidget* parent = nullptr);

    // Shows a text written by code, whatever its length. The caret stays where it is when the
    // text is already shown.
    void showText(const QString& text);

    int typedLimit() const { return typedLimit_; }

protected:
    // Every way a person puts text in is cut here, before QLineEdit sees it, so that QLineEdit
    // records an ordinary edit and keeps its undo history.
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool limitsEdits() const;
    // What may still go in once `removed` units of the text are gone; a longer text written
    // by code leaves no room until it is short enough.
    qsizetype roomLeftWithout(qsizetype removed) const;
    void pasteWhatFits(QClipboard::Mode mode);
    void endUndoStep();

    int typedLimit_ = 0;
};

}  // namespace quorvel::ui
