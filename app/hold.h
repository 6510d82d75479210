#pragma once
// "Hold Output" as both calculators do it: when another capacitor is picked while the box is
// ticked, the shown resistances are rescaled so the times stay. Every placement runs the page's
// own pot and wiper handlers, which recompute the page.

#include <initializer_list>
#include <string_view>

#include "app/potentiometer.h"
#include "app/window.h"

namespace quorvel {

inline constexpr std::string_view kUnableToHold = "Unable To Hold";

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

// With the hold box ticked, rescales the shown resistances from the previous capacitor to the
// one just picked, as `holdOutput` does, and tells whether they were placed. False, having
// written nothing, when the box is not ticked; false, as `holdOutput` leaves it, when the hold
// failed.
bool holdOnPick(Window& w, const HoldControls& hold, std::initializer_list<HeldResistor> resistors);

// The capacitor shown now becomes the one the next hold rescales from.
void rememberCapacitor(Window& w, const HoldControls& hold);

}  // namespace quorvel
