#pragma once
// The Astable page's two resistance boxes, Text1 (Ra) and Text2 (Rb).

#include "app/resistance_entry.h"
#include "app/window.h"
#include "astable/recalc.h"

namespace quorvel::astable {

inline constexpr ResistanceEntry kRaEntry{kRaPot, {"Label73", "Label69", "Label27"}};
inline constexpr ResistanceEntry kRbEntry{kRbPot, {"Label73", "Label69", "Label27"}};

const ResistanceEntry& astableEntry(AstableSide side);

// The page's recomputation for a typed value: the side's own pot counts as `chosenPotK`, the
// other is read from its list. Writes the raw times and the side's unit, shown text and warning;
// the box and the other side stay as they are.
void recomputeTypedAstable(Window& w, AstableSide side, double chosenPotK);

// The key-up of Text1 or Text2.
void onResistanceTyped(Window& w, AstableSide side);

}  // namespace quorvel::astable
