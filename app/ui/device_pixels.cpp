#include "app/ui/device_pixels.h"

#include <QPaintDevice>
#include <QPen>
#include <QRect>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <optional>

namespace quorvel::ui {

namespace {

// The screen pixel that holds `point`.
QPoint pixelOf(QPointF point) {
    return {int(std::floor(point.x())), int(std::floor(point.y()))};
}

// The middle of the screen pixel that holds `point`.
QPointF pixelMiddle(QPointF point) {
    return QPointF(pixelOf(point)) + QPointF(0.5, 0.5);
}

// The 64th of a pixel that holds `at`: Qt's raster engine places a one-pixel line's ends in 64ths.
qreal sixtyFourth(qreal at) {
    return std::floor(at * 64);
}

// The pixels Qt's raster engine fills on screen for a level or upright line drawn with a
// one-unit pen at the device's own scale, found by drawing such lines at every 64th of a pixel.
// Ends that are one point (by QPointF's own fuzzy test, as Qt's) make a dot at the pixel whose
// top-left corner lies nearest; ends in the same 64th of a pixel along the line make nothing; any
// other line fills the pixels from the one that holds its start to the one that holds its end.
std::optional<QRect> screenPixelsOf(const QLineF& line) {
    if (line.p1() == line.p2()) return QRect(pixelOf(line.p1() + QPointF(0.5, 0.5)), QSize(1, 1));
    const bool level = line.dy() == 0;
    const qreal from = level ? line.x1() : line.y1();
    const qreal to = level ? line.x2() : line.y2();
    if (sixtyFourth(from) == sixtyFourth(to)) return std::nullopt;
    const QPoint start = pixelOf(line.p1());
    const QPoint end = pixelOf(line.p2());
    return QRect(QPoint(std::min(start.x(), end.x()), std::min(start.y(), end.y())),
                 QPoint(std::max(start.x(), end.x()), std::max(start.y(), end.y())));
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
    if (line.dx() == 0 || line.dy() == 0) {
        // Whole screen pixels, which a pen would not give for the shortest lines: Qt strokes a
        // line of no length with a square cap as a bar several pens long, not as one square.
        if (const std::optional<QRect> pixels = screenPixelsOf(line)) {
            painter.fillRect(*pixels, color);
        }
        return;
    }
    // A slanting line keeps its weight and ends so; its steps fall within a pixel of the
    // screen's.
    painter.setPen(QPen(color, 1, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(QLineF(pixelMiddle(line.p1()), pixelMiddle(line.p2())));
}

}  // namespace quorvel::ui
