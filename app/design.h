#pragma once
// What the two calculators do alike when they put a circuit on their page: writing a design
// (the capacitor first, then each resistor's pot and wiper) and "Hold Output" (rescaling the
// shown resistances when another capacitor is picked). Every write runs the page's own handlers,
// which recompute the page.

#include <initializer_list>
#include <optional>
#include <string_view>

#include "app/potentiometer.h"
#include "app/window.h"

namespace quorvel {

inline constexpr std::string_view kUnableToHold = "Unable To Hold";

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

// The controls "Hold Output" works with on one page.
struct HoldControls {
    std::string_view holdBox;            // the "Hold Output" check box
    std::string_view holdMessage;        // where "Unable To Hold" shows
    std::string_view capacitorList;      // holds the picked capacitor already
    std::string_view previousCapacitor;  // hidden: the capacitor before the pick
};

// A shown resistance in kilohms to be rescaled, the least it may become in megohms, and its pot.
struct HeldResistor {
    double shownK;
    double minimum;
    const PotControls& pot;
};

// The previous capacitor over the picked one: what each resistance is multiplied by so that the
// times stay. A previous text without a number gives 0, and the hold then fails on the minimums.
double holdRatio(const Window& w, const HoldControls& hold);

// Rescales every shown resistance by `ratio`. When all stay within their limits (inclusive, R Max
// not tested) they are placed in order, the picked capacitor becomes the previous one, and the
// result is true. Otherwise nothing is placed, the hold box is unticked (its handler blanks the
// page's messages) and only then "Unable To Hold" is written, so it stays: false.
bool holdOutput(Window& w, const HoldControls& hold, double ratio,
                std::initializer_list<HeldResistor> resistors);

}  // namespace quorvel
