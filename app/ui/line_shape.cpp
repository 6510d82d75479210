#include "app/ui/line_shape.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "app/ui/device_pixels.h"

namespace quorvel::ui {

LineShape::LineShape(QLine line, QColor color, QWidget* parent) : QWidget(parent), color_(color) {
    const QPoint origin(std::min(line.x1(), line.x2()), std::min(line.y1(), line.y2()));
    local_ = line.translated(-origin);
    setGeometry(QRect(origin, QSize(std::abs(line.dx()) + 1, std::abs(line.dy()) + 1)));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The line spans the widget's box exactly: a pen centred on its edge would print half cut off.
    drawPixelLine(painter, local_, color_);
}

}  // namespace quorvel::ui
