#pragma once
// The design from a wanted ON time (Text7 in the unit of Combo11): keeps the capacitor in use when
// a resistor within its limits gives that time with it, otherwise searches the series from the
// side the capacitor missed on, then writes the capacitor, the pot and the wiper. It only writes
// components; their handlers recompute the page.

#include <string_view>

#include "app/window.h"
#include "model/supply.h"

namespace quorvel::monostable {

// The longest ON time designed for, in seconds; "Secs" and "Mins" entries beyond it are cut back.
inline constexpr double kMaxOnTimeSeconds = 5160;
// Shorter wanted times are refused in every unit.
inline constexpr double kOnTimeFloor = 0.0001;

// The message of an entry too short for the IC.
std::string_view onTimeTooShortMessage(IcVariant variant);

// The design, judging the entry's floor and its message by `floorVariant`.
void designFromOnTime(Window& w, IcVariant floorVariant);

// Change of Text7, click of Combo11: the design for the IC in use.
void solveFromOnTime(Window& w);

}  // namespace quorvel::monostable
