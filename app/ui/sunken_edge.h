#pragma once
// The sunken edges of the scope and the pin-6 bars, as Qt's qDrawWinPanel and qDrawShadePanel
// draw them on screen and as the same pixels when the print paints the widgets magnified.

#include <QBrush>
#include <QPainter>
#include <QPalette>
#include <QRect>

namespace quorvel::ui {

// Two rings, Dark then Shadow along the top and left, Light then Midlight along the bottom and
// right; nothing inside them is painted.
void drawSunkenWinPanel(QPainter& painter, const QRect& rect, const QPalette& palette);

// One ring, Dark along the top and left and Light along the bottom and right, around `fill`.
void drawSunkenShadePanel(QPainter& painter, const QRect& rect, const QPalette& palette,
                          const QBrush& fill);

}  // namespace quorvel::ui
