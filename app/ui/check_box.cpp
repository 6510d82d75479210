/*
 * Paints the stock check box with its caption cleared, then draws the caption itself, wrapped at
 * word breaks beside the indicator; a click anywhere in the widget toggles it.
 */
#include "app/ui/check_box.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace quorvel::ui {

CheckBox::CheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {}

void CheckBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The stock caption would be drawn on one line and cut; it is painted below instead.
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_CheckBox, option);

    const QRect indicator = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    const int spacing = style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, this);
    // The caption starts one label spacing right of the indicator and takes the widget's full
    // height, centred vertically.
    const QRect textArea = rect().adjusted(indicator.right() + 1 + spacing, 0, 0, 0);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, caption);
}

// Any point inside the widget counts, so clicks on wrapped caption lines also toggle.
bool CheckBox::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

}  // namespace quorvel::ui
