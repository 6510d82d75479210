#include "app/ui/classic_style.h"

#include <QApplication>
#include <QPointer>
#include <QStyleOptionComplex>
#include <QStyleOptionFocusRect>

namespace quorvel::ui {

namespace {
constexpr int kEdge = 2;          // the sunken frame around the list's text field
constexpr int kButtonWidth = 16;  // the drop-down button
constexpr int kFocusInset = 2;    // the focus mark inside a scroll bar's thumb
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

void ClassicStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control != CC_ScrollBar || !option || !(option->state & State_HasFocus)) return;
    // The platform style's own focus mark, so it shows when and as that style shows focus on
    // other controls (after a Tab, say, and not after a click).
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(*option);
    focus.rect = subControlRect(CC_ScrollBar, option, SC_ScrollBarSlider, widget)
                     .adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset);
    focus.backgroundColor = option->palette.color(QPalette::Button);
    proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
}

}  // namespace quorvel::ui
