#include "astable/hold.h"

#include <optional>

#include "astable/capacitor_fit.h"
#include "astable/recalc.h"
#include "model/capacitor_search.h"
#include "model/duration.h"
#include "model/messages.h"
#include "model/potentiometer.h"

namespace quorvel::astable {

void onCapacitorPicked(Window& w) {
    clearPageMessages(w);
    const AstableReading reading = readAstablePage(w);
    if (holdOnPick(w, kHold,
                   {{reading.shownRaK, kRaMin, kRaPot}, {reading.shownRbK, kRbMin, kRbPot}})) {
        // A placement that changes no control runs no handler, and the times would stay those
        // of the previous capacitor text, which may name the same value in another unit.
        writeAstableTimes(w, readAstablePage(w));
        return;
    }
    writeAstableTimes(w, reading);
    rememberCapacitor(w, kHold);
}

void findSmallestCapacitor(Window& w) {
    clearPageMessages(w);
    if (w.text("Label51") == kNoMessage) return;
    const double on = shownTimeToSeconds(w.text("Label51"), w.text("Label53"));
    const double off = shownTimeToSeconds(w.text("Label52"), w.text("Label54"));
    AstableResistors found;
    const std::optional<int> index =
        scanCapacitorSeries(ScanDirection::Upward, [&](int, double microfarads) {
            found = astableResistorsFor(on, off, microfarads);
            return fitsAstableLimits(w, found);
        });
    if (index) writeAstableDesign(w, {index, found});
}

}  // namespace quorvel::astable
