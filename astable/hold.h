#pragma once
// "Hold Output" and "Smallest" under the Astable page's capacitor list.

#include "app/hold.h"
#include "app/window.h"

namespace quorvel::astable {

inline constexpr HoldControls kHold{"Check1", "Label27", "Combo1", "Label26"};

// Click of Combo1: a capacitor picked from the list. While "Hold Output" is ticked both shown
// resistances are rescaled by the previous capacitor over the picked one, so the times stay;
// otherwise, or when the rescaled values leave their limits, only the times follow the capacitor.
void onCapacitorPicked(Window& w);

// Click of Command2: the smallest capacitor of the series that gives the shown ON and OFF times
// with resistors within every limit, and those resistors.
void findSmallestCapacitor(Window& w);

}  // namespace quorvel::astable
