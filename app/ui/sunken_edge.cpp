#include "app/ui/sunken_edge.h"

#include <qdrawutil.h>

#include <initializer_list>

#include "app/ui/device_pixels.h"

namespace quorvel::ui {

namespace {

// One ring of an edge, a pixel deep. The bottom and right colour takes the two corners where
// the colours meet, as in Qt's own panels.
struct Ring {
    QColor topLeft;
    QColor bottomRight;
};

// Qt's panels stroke each ring with a one-unit pen. Painted larger, half of the outer ring would
// fall beyond the widget and be cut off, the other rings would stand half a pixel inward, and
// the outermost half pixel along the bottom and right would keep the widget's background, the
// scope's black as a hairline outside its frame. So there each ring is filled as whole pixel
// rectangles, which cover exactly their pixels' bands at any scale.
void fillRings(QPainter& painter, QRect rect, std::initializer_list<Ring> rings) {
    for (const Ring& ring : rings) {
        if (rect.width() < 2 || rect.height() < 2) return;
        painter.fillRect(QRect(rect.left(), rect.top(), rect.width() - 1, 1), ring.topLeft);
        painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height() - 1), ring.topLeft);
        painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), ring.bottomRight);
        painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), ring.bottomRight);
        rect.adjust(1, 1, -1, -1);
    }
}

}  // namespace

void drawSunkenWinPanel(QPainter& painter, const QRect& rect, const QPalette& palette) {
    if (paintsAtDevicePixels(painter)) {
        qDrawWinPanel(&painter, rect, palette, true);
        return;
    }
    fillRings(painter, rect,
              {{palette.color(QPalette::Dark), palette.color(QPalette::Light)},
               {palette.color(QPalette::Shadow), palette.color(QPalette::Midlight)}});
}

void drawSunkenShadePanel(QPainter& painter, const QRect& rect, const QPalette& palette,
                          const QBrush& fill) {
    if (paintsAtDevicePixels(painter)) {
        qDrawShadePanel(&painter, rect, palette, true, 1, &fill);
        return;
    }
    // As Qt's panel: an edge of the fill's own colour would vanish, so it takes the next shade.
    QColor shade = palette.color(QPalette::Dark);
    QColor light = palette.color(QPalette::Light);
    if (fill.color() == shade) shade = palette.color(QPalette::Shadow);
    if (fill.color() == light) light = palette.color(QPalette::Midlight);
    fillRings(painter, rect, {{shade, light}});
    painter.fillRect(rect.adjusted(1, 1, -1, -1), fill);
}

}  // namespace quorvel::ui
