#pragma once
// Whether a painter draws at the device's own pixels, as a screen of any density draws the
// widgets, or larger, as the print paints them again.

#include <QPainter>

namespace quorvel::ui {

// Qt strokes a one-unit pen along lines through the pixels' corners. At the device's own scale
// the stroke fills the pixels beside those lines; painted larger it is centred on the line
// instead, and half of it falls on the neighbouring pixels. Whatever must print over the pixels
// the screen shows is drawn otherwise when this is false.
bool paintsAtDevicePixels(const QPainter& painter);

}  // namespace quorvel::ui
