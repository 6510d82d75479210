#include "app/ui/device_pixels.h"

#include <QPaintDevice>
#include <QPen>
#include <QTransform>
#include <cmath>

namespace quorvel::ui {

namespace {

// The middle of the screen pixel that holds `point`.
QPointF pixelMiddle(QPointF point) {
    return {std::floor(point.x()) + 0.5, std::floor(point.y()) + 0.5};
}

}  // namespace

bool paintsAtDevicePixels(const QPainter& painter) {
    const QTransform toDevice = painter.deviceTransform();
    const qreal ratio = painter.device()->devicePixelRatio();
    return toDevice.type() <= QTransform::TxScale && qFuzzyCompare(toDevice.m11(), ratio) &&
           qFuzzyCompare(toDevice.m22(), ratio);
}

void drawPixelLine(QPainter& painter, const QLineF& line, const QColor& color) {
    if (paintsAtDevicePixels(painter)) {
        painter.setPen(QPen(color, 1));
        painter.drawLine(line);
        return;
    }
    // On screen a level or upright line fills the pixels from the one that holds its start to
    // the one that holds its end, ends included by the square cap. The same pen one screen pixel
    // wide, drawn between those pixels' middles, fills exactly them at any scale. A slanting
    // line keeps its weight and ends so; its steps fall within a pixel of the screen's.
    painter.setPen(QPen(color, 1, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(QLineF(pixelMiddle(line.p1()), pixelMiddle(line.p2())));
}

}  // namespace quorvel::ui
