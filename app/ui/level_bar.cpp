#include "app/ui/level_bar.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "app/ui/sunken_edge.h"

namespace quorvel::ui {

LevelBar::LevelBar(QWidget* parent) : QWidget(parent) {
    // It paints every pixel of itself, so a new level repaints nothing behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LevelBar::setLevel(double level) {
    // A level that is not a number shows as empty rather than as garbage.
    const double shown = std::isnan(level) ? 0.0 : std::clamp(level, 0.0, 100.0);
    if (shown == level_) return;
    level_ = shown;
    update();
}

void LevelBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawSunkenShadePanel(painter, rect(), palette(), palette().brush(QPalette::Window));
    const QRectF inner = QRectF(rect()).adjusted(2, 2, -2, -2);
    if (level_ <= 0 || inner.width() <= 0) return;
    QRectF filled = inner;
    filled.setWidth(inner.width() * level_ / 100.0);
    // Antialiased so that the fraction of the last pixel shows as a lighter edge.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(filled, palette().color(QPalette::Highlight));
}

}  // namespace quorvel::ui
