#include "monostable/hold.h"

#include <optional>

#include "app/design.h"
#include "app/messages.h"
#include "app/settings.h"
#include "model/capacitor_search.h"
#include "model/duration.h"
#include "model/messages.h"
#include "model/potentiometer.h"
#include "monostable/duration.h"

namespace quorvel::monostable {

void onCapacitorPicked(Window& w) {
    clearMessages(w, {"Label67", "Label28"});
    const MonostableReading reading = readMonostable(w, potValue(w, kPot));
    if (holdOnPick(w, kHold, {{reading.shownK, kRaMin, kPot}})) {
        // A previous capacitor of the same value in another unit may leave the placement with
        // nothing to change, and then no handler recomputed the duration for the new unit.
        recalculateMonostable(w);
        return;
    }
    writeRawDuration(w, reading);
    rememberCapacitor(w, kHold);
}

void findSmallestCapacitor(Window& w) {
    clearMessages(w, {"Label67", "Label28"});
    if (w.text("Label58") == kNoMessage) return;
    const double seconds = shownTimeToSeconds(w.text("Label58"), w.text("Label57"));
    double megohms = 0;
    const std::optional<int> smallest =
        scanCapacitorSeries(ScanDirection::Upward, [&](int, double microfarads) {
            megohms = monostableResistorFor(seconds, microfarads);
            return fitsResistorLimits(megohms, readRMax(w));
        });
    if (!smallest) return;
    writeDesign(w, kHold.capacitorList, smallest, {{megohms, kPot}});
}

}  // namespace quorvel::monostable
