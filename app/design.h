#pragma once
// What the two calculators do alike when they put a circuit on their page: writing a design, the
// capacitor first, then each resistor's pot and wiper. Every write runs the page's own handlers,
// which recompute the page.

#include <initializer_list>
#include <optional>
#include <string_view>

#include "app/potentiometer.h"
#include "app/window.h"

namespace quorvel {

// Shown by a design instead of a design while the capacitor in use reads as 0 (a typed "0 uF" or
// a text without a number): no resistor gives a time with it, and a design never divides by it.
inline constexpr std::string_view kPickACapacitor = "Pick A Capacitor";

// One resistance of a design, in megohms, and the potentiometer that takes it.
struct DesignedResistor {
    double megohms;
    const PotControls& pot;
};

// Writes a design in its order: the capacitor list only when the design chose a series entry
// (a code write, so it recalculates and never holds), then each resistor's pot list and wiper.
// A write that leaves a control as it was runs nothing.
void writeDesign(Window& w, std::string_view capacitorList, std::optional<int> capacitorIndex,
                 std::initializer_list<DesignedResistor> resistors);

}  // namespace quorvel
