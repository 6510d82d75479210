#include "monostable/typed_resistance.h"

namespace quorvel::monostable {

void recomputeTyped(Window& w, double chosenPotK) {
    const MonostableReading reading = readMonostable(w, chosenPotK);
    writeMinimumWarning(w, reading);
    writeRawDuration(w, reading);
    // The box keeps what was typed unless the entry itself decides to rewrite it.
    showResistanceLabels(w, kPot, reading.shownK);
}

void onResistanceTyped(Window& w) {
    applyTypedResistance(w, kResistanceEntry, recomputeTyped);
}

}  // namespace quorvel::monostable
