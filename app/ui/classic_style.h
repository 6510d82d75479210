#pragma once
// The look of the classic controls where the platform style differs enough to hide text or
// state: a list's drop-down button is a narrow strip, so its text field keeps room for "100 K"
// and "Secs" in a box 45 to 50 pixels wide; a scroll bar with the focus marks its thumb, where
// the platform style shows no focus on a scroll bar at all.

#include <QProxyStyle>

namespace quorvel::ui {

class ClassicStyle : public QProxyStyle {
    Q_OBJECT
public:
    // One for the whole program, owned by the application and gone with it.
    static ClassicStyle* instance();

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;

private:
    ClassicStyle() = default;
};

}  // namespace quorvel::ui
