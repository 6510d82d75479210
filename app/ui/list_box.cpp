#include "app/ui/list_box.h"

#include <QWheelEvent>

namespace quorvel::ui {

ListBox::ListBox(QWidget* parent) : QComboBox(parent) {
    // Tab and a click give the focus, the wheel does not: Qt would hand it the focus before the
    // wheel event arrives, and the wheel would then pick.
    setFocusPolicy(Qt::StrongFocus);
}

void ListBox::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

}  // namespace quorvel::ui
