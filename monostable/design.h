#pragma once
// The design from a wanted ON time (Text7 in the unit of Combo11): keeps the capacitor in use when
// a resistor within its limits gives that time with it, otherwise searches the series from the
// side the capacitor missed on, then writes the capacitor, the pot and the wiper. It only writes
// components; their handlers recompute the page.

#include <string_view>

#include "app/window.h"
#include "model/supply.h"

namespace quorvel::monostable {

// The longest ON time designed for, in seconds, and the texts that replace a longer entry in
// "Secs" or "Mins" (86 minutes are exactly this limit).
inline constexpr double kMaxMonostableOnTimeSeconds = 5160;
inline constexpr std::string_view kMaxOnTimeSecsText = "5160";
inline constexpr std::string_view kMaxOnTimeMinsText = "86";
// The least wanted time in every unit, "Mins" turned into seconds first: catches an empty box, 0
// and negative numbers.
inline constexpr double kMinEntryTime = 0.0001;

// The message of an entry too short for the IC.
inline constexpr PerIcVariant<std::string_view> kOnTimeMinimumMessage{"ON Time >= 0.1 uS",
                                                                      "ON Time >= 0.04 uS"};

// The design, judging the entry's floor and its message by `floorVariant`.
void designFromOnTime(Window& w, IcVariant floorVariant);

// Change of Text7, click of Combo11: the design for the IC in use.
void solveFromOnTime(Window& w);

}  // namespace quorvel::monostable
