/*
 * Recomputes the Astable page for a value typed into Text1 or Text2: applyTypedResistance, given
 * the side's entry, hands a pot value in kilohms to the callback, which runs recomputeTypedAstable
 * with the side it captured. Unlike recalculateAstable, the typed side's pot value comes from that
 * argument and not from its list.
 */
#include "astable/typed_resistance.h"

#include "model/potentiometer.h"

namespace quorvel::astable {

const ResistanceEntry& astableEntry(AstableSide side) {
    return side == AstableSide::Ra ? kRaEntry : kRbEntry;
}

void recomputeTypedAstable(Window& w, AstableSide side, double chosenPotK) {
    const bool ra = side == AstableSide::Ra;
    const double potA = ra ? chosenPotK : astablePotValue(w, AstableSide::Ra);
    const double potB = ra ? astablePotValue(w, AstableSide::Rb) : chosenPotK;
    const AstableReading reading = readAstable(w, potA, potB);

    // The box keeps what was typed unless the entry itself decides to rewrite it.
    showResistanceLabels(w, astablePot(side), reading.shownK(side));
    writeAstableTimes(w, reading);
    writeAstableWarning(w, side, reading);
}

void onResistanceTyped(Window& w, AstableSide side) {
    applyTypedResistance(w, astableEntry(side), [side](Window& win, double chosenPotK) {
        recomputeTypedAstable(win, side, chosenPotK);
    });
}

}  // namespace quorvel::astable
