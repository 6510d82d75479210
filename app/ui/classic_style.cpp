#include "app/ui/classic_style.h"

#include <QApplication>
#include <QPointer>
#include <QStyleOptionComplex>

namespace quorvel::ui {

namespace {
constexpr int kEdge = 2;          // the sunken frame around the list's text field
constexpr int kButtonWidth = 16;  // the drop-down button
}  // namespace

ClassicStyle* ClassicStyle::instance() {
    static QPointer<ClassicStyle> style;
    if (!style) {
        style = new ClassicStyle;
        style->setParent(qApp);
    }
    return style;
}

QRect ClassicStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                   SubControl part, const QWidget* widget) const {
    if (control == CC_ComboBox && option) {
        const QRect inner = option->rect.adjusted(kEdge, kEdge, -kEdge, -kEdge);
        const QRect button(inner.right() + 1 - kButtonWidth, inner.top(), kButtonWidth,
                           inner.height());
        if (part == SC_ComboBoxArrow) return button;
        if (part == SC_ComboBoxEditField) {
            return QRect(inner.left(), inner.top(), button.left() - inner.left(), inner.height());
        }
    }
    return QProxyStyle::subControlRect(control, option, part, widget);
}

}  // namespace quorvel::ui
