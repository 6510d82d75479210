#pragma once
// "Hold Output" and "Smallest" on the Monostable page: a pick from the capacitor list, with the
// hold box ticked, rescales the resistor so the pulse keeps its length; "Smallest" finds the
// smallest series capacitor that gives the ON time shown.

#include "app/hold.h"
#include "app/window.h"
#include "monostable/recalc.h"

namespace quorvel::monostable {

inline constexpr HoldControls kHold{"Check2", "Label28", "Combo5", "Label29"};

// Click of Combo5: a capacitor picked from the list.
void onCapacitorPicked(Window& w);

// Click of Command4, "Smallest".
void findSmallestCapacitor(Window& w);

}  // namespace quorvel::monostable
