#include "app/ui/text_box.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace quorvel::ui {

namespace {

// The longest start of `text` within `room` UTF-16 units that ends between two characters as a
// reader sees them: a pair of surrogates, or a letter and its accents, is never split.
QString whatFits(const QString& text, qsizetype room) {
    if (text.size() <= room) return text;
    if (room <= 0) return {};
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.setPosition(room);
    const qsizetype end = characters.isAtBoundary() ? room : characters.toPreviousBoundary();
    return text.left(std::max<qsizetype>(end, 0));
}

// Whether QLineEdit would insert the key's text; these are the rules it goes by.
bool typesText(const QKeyEvent& event) {
    const QString text = event.text();
    if (text.isEmpty()) return false;
    const QChar first = text.front();
    if (first.category() == QChar::Other_Format) return true;
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers == Qt::ControlModifier ||
        modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
        return false;
    }
    return first.isPrint() || first.category() == QChar::Other_PrivateUse ||
           (first.isHighSurrogate() && text.size() > 1 && text[1].isLowSurrogate());
}

// Ctrl+Shift+Insert pastes the mouse selection where there is one, as in QLineEdit.
QClipboard::Mode pasteModeOf(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Insert &&
        event.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
        QGuiApplication::clipboard()->supportsSelection()) {
        return QClipboard::Selection;
    }
    return QClipboard::Clipboard;
}

}  // namespace

TextBox::TextBox(const QString& text, int typedLimit, QWidget* parent)
    : QLineEdit(text, parent), typedLimit_(typedLimit) {}

void TextBox::showText(const QString& text) {
    if (this->text() != text) setText(text);
}

bool TextBox::limitsEdits() const {
    return typedLimit_ > 0 && !isReadOnly();
}

qsizetype TextBox::roomLeftWithout(qsizetype removed) const {
    return std::max<qsizetype>(typedLimit_ - (text().size() - removed), 0);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    if (!limitsEdits()) return QLineEdit::keyPressEvent(event);
    if (event->matches(QKeySequence::Paste)) {
        pasteWhatFits(pasteModeOf(*event));
        event->accept();
        return;
    }
    if (!typesText(*event)) return QLineEdit::keyPressEvent(event);
    const QString typed = event->text();
    const QString fitting = whatFits(typed, roomLeftWithout(selectedText().size()));
    if (fitting.size() == typed.size()) return QLineEdit::keyPressEvent(event);

    QKeyEvent cut(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                  event->nativeVirtualKey(), event->nativeModifiers(), fitting,
                  event->isAutoRepeat(), event->count());
    QLineEdit::keyPressEvent(&cut);
    if (fitting.isEmpty() && !cut.isAccepted()) {
        // Left without its text the key means nothing to QLineEdit, so it is taken here as a
        // full box takes it: what is selected goes and nothing comes in.
        if (hasSelectedText()) del();
        cut.accept();
    }
    event->setAccepted(cut.isAccepted());
}

void TextBox::inputMethodEvent(QInputMethodEvent* event) {
    const QString committed = event->commitString();
    if (!limitsEdits() || committed.isEmpty()) return QLineEdit::inputMethodEvent(event);
    // QLineEdit removes the selection first and then the span the event replaces around the
    // caret, when that span lies within the text.
    const qsizetype selected = selectedText().size();
    const qsizetype caret = hasSelectedText() ? selectionStart() : cursorPosition();
    const qsizetype replacedFrom = std::max<qsizetype>(caret + event->replacementStart(), 0);
    const qsizetype replaced = replacedFrom + event->replacementLength() <= text().size() - selected
                                   ? event->replacementLength()
                                   : 0;
    const QString fitting = whatFits(committed, roomLeftWithout(selected + replaced));
    if (fitting.size() == committed.size()) return QLineEdit::inputMethodEvent(event);

    // Without a text to commit QLineEdit would keep the selection that the commit replaces.
    if (fitting.isEmpty() && hasSelectedText()) del();
    QInputMethodEvent cut(event->preeditString(), event->attributes());
    cut.setCommitString(fitting, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&cut);
    event->setAccepted(cut.isAccepted());
}

void TextBox::dropEvent(QDropEvent* event) {
    const QMimeData* data = event->mimeData();
    if (!limitsEdits() || !data || !data->hasText()) return QLineEdit::dropEvent(event);
    // A drop goes in at the point it lands and removes nothing, not even a selection: QLineEdit
    // moves the caret there first.
    const QString dropped = data->text();
    const QString fitting = whatFits(dropped, roomLeftWithout(0));
    if (fitting.size() == dropped.size()) return QLineEdit::dropEvent(event);
    if (fitting.isEmpty()) {
        event->ignore();
        return;
    }
    QMimeData cutData;
    cutData.setText(fitting);
    QDropEvent cut(event->position(), event->possibleActions(), &cutData, event->buttons(),
                   event->modifiers(), event->type());
    QLineEdit::dropEvent(&cut);
    // Taken as a copy, so that a source that moves its text keeps what did not come in.
    event->setDropAction(event->possibleActions().testFlag(Qt::CopyAction) ? Qt::CopyAction
                                                                           : cut.dropAction());
    event->setAccepted(cut.isAccepted());
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
    if (limitsEdits() && event->button() == Qt::MiddleButton &&
        QGuiApplication::clipboard()->supportsSelection()) {
        // The middle button pastes the mouse selection, as QLineEdit does.
        deselect();
        pasteWhatFits(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TextBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    if (!menu) return;
    if (limitsEdits()) {
        for (QAction* action : menu->actions()) {
            // The menu's Paste calls QLineEdit's own paste slot, connected by name, so only a
            // disconnection by name finds it.
            if (disconnect(action, SIGNAL(triggered()), this, SLOT(paste()))) {
                connect(action, &QAction::triggered, this,
                        [this] { pasteWhatFits(QClipboard::Clipboard); });
            }
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TextBox::pasteWhatFits(QClipboard::Mode mode) {
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    if (pasted.isEmpty() && !hasSelectedText()) return;
    const QString fitting = whatFits(pasted, roomLeftWithout(selectedText().size()));
    // A paste is an undo step of its own, as QLineEdit's own paste makes it.
    endUndoStep();
    insert(fitting);
    endUndoStep();
}

// QLineEdit runs consecutive insertions together into one undo step and ends a step only where
// the caret moves, or where a selection is removed. Moving the caret away and back ends the
// step without anything to see.
void TextBox::endUndoStep() {
    if (hasSelectedText()) return;
    const int caret = cursorPosition();
    selectAll();
    setCursorPosition(caret);
}

}  // namespace quorvel::ui
