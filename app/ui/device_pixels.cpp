#include "app/ui/device_pixels.h"

#include <QPaintDevice>
#include <QTransform>

namespace quorvel::ui {

bool paintsAtDevicePixels(const QPainter& painter) {
    const QTransform toDevice = painter.deviceTransform();
    const qreal ratio = painter.device()->devicePixelRatio();
    return toDevice.type() <= QTransform::TxScale && qFuzzyCompare(toDevice.m11(), ratio) &&
           qFuzzyCompare(toDevice.m22(), ratio);
}

}  // namespace quorvel::ui
