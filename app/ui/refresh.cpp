#include "app/ui/refresh.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>

#include "app/ui/image_box.h"
#include "app/ui/level_bar.h"
#include "app/ui/picture_box.h"
#include "app/ui/tab_control.h"
#include "app/ui/text_box.h"

namespace quorvel::ui {

namespace {

template <typename W>
W& as(QWidget& widget) {
    return *static_cast<W*>(&widget);
}

void showText(QLabel& label, const QString& text) {
    if (label.text() != text) label.setText(text);
}

void showText(QLineEdit& box, const QString& text) {
    if (box.text() != text) box.setText(text);
}

// The item a person reads the text as: the item itself, or the one it names without the blanks
// that pad the list's entries (a design writes "1 M" where the list has "   1 M"); -1 for none.
int itemShownAs(const QComboBox& combo, const QString& text) {
    const int exact = combo.findText(text);
    const QString bare = text.trimmed();
    if (exact >= 0 || bare.isEmpty()) return exact;
    for (int item = 0; item < combo.count(); ++item) {
        if (combo.itemText(item).trimmed() == bare) return item;
    }
    return -1;
}

// The list's current item follows its text, so the arrows, the wheel and the drop-down start
// from the item shown; a text that is no item selects none.
void showItem(QComboBox& combo, const QString& text) {
    QLineEdit* edit = combo.lineEdit();
    if (!edit) return;
    const QSignalBlocker editBlocker(edit);
    const int item = itemShownAs(combo, text);
    if (combo.currentIndex() != item) {
        // Choosing an item rewrites the text field; a person typing there keeps the caret and
        // selection when the text itself stays.
        const QString typed = edit->text();
        const int caret = edit->cursorPosition();
        const int selectionStart = edit->selectionStart();
        const int selectionLength = edit->selectionLength();
        combo.setCurrentIndex(item);
        if (edit->text() != typed) {
            edit->setText(typed);
            if (selectionStart >= 0) {
                // Set so the caret ends at the end where it stood.
                if (caret == selectionStart) {
                    edit->setSelection(selectionStart + selectionLength, -selectionLength);
                } else {
                    edit->setSelection(selectionStart, selectionLength);
                }
            } else {
                edit->setCursorPosition(caret);
            }
        }
    }
    showText(*edit, text);
}

}  // namespace

void refreshWidget(const Control& control, QWidget& widget) {
    const QSignalBlocker blocker(widget);
    switch (control.spec->kind) {
        case ControlKind::Label:
            showText(as<QLabel>(widget), QString::fromStdString(control.text));
            break;
        case ControlKind::TextBox:
            as<TextBox>(widget).showText(QString::fromStdString(control.text));
            break;
        case ControlKind::ComboBox:
            showItem(as<QComboBox>(widget), QString::fromStdString(control.text));
            break;
        case ControlKind::CheckBox:
            as<QCheckBox>(widget).setChecked(control.value != 0);
            break;
        case ControlKind::ScrollBar:
            if (as<QScrollBar>(widget).value() != control.value) {
                as<QScrollBar>(widget).setValue(control.value);
            }
            break;
        case ControlKind::Image:
            as<ImageBox>(widget).setPicture(control.picture);
            break;
        case ControlKind::PictureBox:
            as<PictureBox>(widget).setLines(control.drawing);
            break;
        case ControlKind::ProgressBar:
            as<LevelBar>(widget).setLevel(control.level);
            break;
        case ControlKind::TabControl:
            if (as<TabControl>(widget).currentIndex() != control.value) {
                as<TabControl>(widget).setCurrentIndex(control.value);
            }
            break;
        case ControlKind::Frame:
        case ControlKind::Line:
        case ControlKind::CommandButton:
        case ControlKind::Timer:
            // Fixed by the design.
            break;
    }
}

void refreshAll(const Window& window, const ViewWidgets& widgets) {
    for (const auto& [spec, widget] : widgets.entries()) {
        refreshWidget(window.control(spec->name), *widget);
    }
}

}  // namespace quorvel::ui
