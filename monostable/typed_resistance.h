#pragma once
// The Monostable page's resistance box, Text3.

#include "app/resistance_entry.h"
#include "app/window.h"
#include "monostable/recalc.h"

namespace quorvel::monostable {

inline constexpr ResistanceEntry kResistanceEntry{kPot, {"Label67", "Label28", ""}};

// The page's recomputation for a typed value, with `chosenPotK` for the pot: the warning, the
// raw duration, the unit and the shown text; the box stays as it is.
void recomputeTyped(Window& w, double chosenPotK);

// The key-up of Text3.
void onResistanceTyped(Window& w);

}  // namespace quorvel::monostable
