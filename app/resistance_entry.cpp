#include "app/resistance_entry.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/messages.h"
#include "model/number_text.h"
#include "model/potentiometer.h"

namespace quorvel {

namespace {

struct PotChoice {
    std::string_view text;
    double kilohms;
};

// The list's own items: a typed value lands on a pot the list offers.
PotChoice typedPotFor(double kilohms) {
    if (kilohms <= 100) return {"100 K", 100};
    if (kilohms <= 1000) return {"   1 M", 1000};
    return {" 10 M", 10000};
}

void putShownTextBack(Window& w, const PotControls& pot) {
    const std::string shown = w.text(pot.shownLabel);
    w.setText(pot.box, shown);
}

}  // namespace

void placeResistance(Window& w, double megohms, const PotControls& target) {
    // Also turns a nan into 0.
    const double r = std::clamp(std::isnan(megohms) ? 0.0 : megohms, 0.0, kResistorMax);
    if (r > 1) {
        w.setText(target.list, "10 M");
        w.setValue(target.wiper, roundHalfEven(r * 100));
    } else if (r > 0.1) {
        w.setText(target.list, "1 M");
        w.setValue(target.wiper, roundHalfEven(r * 1000));
    } else {
        w.setText(target.list, "100 K");
        w.setValue(target.wiper, roundHalfEven(r * 10000));
    }
}

void applyTypedResistance(Window& w, const ResistanceEntry& entry,
                          const TypedResistanceRecompute& recompute) {
    const PotControls& pot = entry.pot;
    for (std::string_view line : entry.messageLines) {
        if (!line.empty()) w.setText(line, kNoMessage);
    }
    const bool wasMegohms = w.text(pot.unitLabel) == "M";
    const bool wasKilohms = w.text(pot.unitLabel) == "K";
    double v = parseLeadingNumber(w.text(pot.box));

    // A kilohm entry of 1000 or more ends in megohms, so its box is rewritten in that unit.
    bool rewriteBox = false;
    if (wasKilohms && v >= 1000 && v <= 10000) {
        rewriteBox = true;
    } else if (v >= 1000) {
        putShownTextBack(w, pot);
        return;
    }
    if (wasMegohms && v > 10) {
        putShownTextBack(w, pot);
        return;
    }
    if (v == 0) return;
    // A wiper cannot go below 0: a negative entry is refused like one that is too large.
    if (v < 0 || !std::isfinite(v)) {
        putShownTextBack(w, pot);
        return;
    }
    if (wasMegohms) v = v * 1000;

    const PotChoice choice = typedPotFor(v);
    w.setText(pot.list, choice.text);
    w.setValue(pot.wiper, roundHalfEven((v / choice.kilohms) * 1000));
    showPotPicture(w, pot.picture, choice.kilohms);
    // Needed when neither write changed anything and so no handler ran.
    recompute(w, choice.kilohms);

    if (wasMegohms && w.text(pot.unitLabel) == "K") putShownTextBack(w, pot);
    if (rewriteBox) putShownTextBack(w, pot);
}

}  // namespace quorvel
