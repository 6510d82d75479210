#pragma once
// Whether a painter draws at the device's own pixels, as a screen of any density draws the
// widgets, or larger, as the print paints them again; and a line drawn over the same pixels
// either way.

#include <QColor>
#include <QLineF>
#include <QPainter>

namespace quorvel::ui {

// Qt strokes a one-unit pen along lines through the pixels' corners. At the device's own scale
// the stroke fills the pixels beside those lines; painted larger it is centred on the line
// instead, and half of it falls on the neighbouring pixels. Whatever must print over the pixels
// the screen shows is drawn otherwise when this is false.
bool paintsAtDevicePixels(const QPainter& painter);

// A line as a one-unit pen draws it at the device's own pixels. Painted larger, a level or
// upright line fills exactly the whole screen pixels that pen fills at one device pixel a unit,
// which may be none for the shortest; a slanting line is drawn one screen pixel wide between the
// middles of the pixels that hold its ends, within a pixel of the screen's steps.
void drawPixelLine(QPainter& painter, const QLineF& line, const QColor& color);

}  // namespace quorvel::ui
