#pragma once
// Fonts and colours of the design, as the widgets can show them.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <optional>

#include "app/control.h"

class QWidget;

namespace quorvel::ui {

// The design's colour, or nothing where it asks for the system colour of that role.
std::optional<QColor> designColor(std::int64_t rgb);

// The design's fonts are not installed here; an installed sans font of the same metric family
// stands in, sized in pixels as at 96 dpi so the text keeps its place among the controls.
QFont designFont(const FontSpec& font);

// Text colour, background colour and font of one control.
void applyLook(QWidget& widget, const ControlSpec& spec);

// The window's colours: grey button faces with the classic light and dark 3D edges, so panels,
// labels and the diagrams' grey ground match.
QPalette classicPalette(QPalette base);

// The classic button-face grey of the design; the diagrams' ground has the same colour.
inline constexpr QRgb kButtonFace = 0xC0C0C0;

}  // namespace quorvel::ui
