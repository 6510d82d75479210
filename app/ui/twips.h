#pragma once
// The design measures everything in twips; the view works in Qt's device-independent pixels,
// which are 96-dpi pixels scaled for the screen, so the window keeps its proportions and stays
// legible on high-density screens.

#include <QPoint>
#include <QRect>
#include <cmath>

#include "app/control.h"

namespace quorvel::ui {

inline constexpr int kTwipsPerPixel = 15;

// Nearest pixel, so that neighbouring controls that touch in twips still touch on screen.
inline int twipsToPixels(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

inline QPoint twipsPoint(int x, int y) {
    return {twipsToPixels(x), twipsToPixels(y)};
}

// Both edges are rounded, not the width, so a row of adjoining controls leaves no gaps.
inline QRect twipsRect(int left, int top, int width, int height) {
    const int x = twipsToPixels(left);
    const int y = twipsToPixels(top);
    return {x, y, twipsToPixels(left + width) - x, twipsToPixels(top + height) - y};
}

inline QRect twipsRect(const ControlSpec& spec) {
    return twipsRect(spec.left, spec.top, spec.width, spec.height);
}

}  // namespace quorvel::ui
