/*
 * Designs the monostable from a wanted ON time. It reads the time and its unit, refuses an entry
 * that is too short, and cuts back one that is too long. It then computes the resistor for the
 * capacitor in use. When that resistor misses the limits, scanCapacitorSeries tries series
 * capacitors until one gives a resistor that fits, and writeDesign writes the result.
 */
#include "monostable/design.h"

#include <optional>

#include "app/design.h"
#include "app/settings.h"
#include "app/voltage.h"
#include "model/capacitor.h"
#include "model/capacitor_search.h"
#include "model/duration.h"
#include "model/messages.h"
#include "model/number_text.h"
#include "model/potentiometer.h"
#include "monostable/duration.h"
#include "monostable/recalc.h"

namespace quorvel::monostable {

namespace {

bool refusedEntry(double time, std::string_view unit, IcVariant variant) {
    // The uS floor depends on the IC: 0.05 uS passes for CMOS (0.04) but is refused for bipolar
    // (0.1).
    if (unit == "uS" && time < kIcLimits[variant].minDurationUs) return true;
    return time < kMinEntryTime;
}

// The wanted time in seconds, cut back to the longest designed for; a cut rewrites the box,
// which designs once more, nested, for the cut time.
double clampedSeconds(Window& w, double time, std::string_view unit) {
    // A "Mins" time is already seconds here, because designFromOnTime multiplied it by 60. So 90
    // Mins arrives as 5400, passes 5160, and the box is rewritten to "86".
    const double seconds = unit == "Mins" ? time : entryTimeToSeconds(time, unit);
    if (unit == "Secs" && seconds > kMaxMonostableOnTimeSeconds) {
        w.setText("Text7", kMaxOnTimeSecsText);
        return kMaxMonostableOnTimeSeconds;
    }
    if (unit == "Mins" && seconds > kMaxMonostableOnTimeSeconds) {
        w.setText("Text7", kMaxOnTimeMinsText);
        return kMaxMonostableOnTimeSeconds;
    }
    return seconds;
}

bool fits(const Window& w, double megohms) {
    return fitsResistorLimits(megohms, readRMax(w));
}

}  // namespace

void designFromOnTime(Window& w, IcVariant floorVariant) {
    w.setText("Label67", kNoMessage);
    const double capacitor = parseCapacitorUf(w.text("Combo5"));
    const std::string unit = w.text("Combo11");
    double time = parseLeadingNumber(w.text("Text7"));
    // Converted before the refusal and the cut, so both compare seconds: 0.5 Mins becomes 30.
    if (unit == "Mins") time = time * 60;
    if (refusedEntry(time, unit, floorVariant)) {
        w.setText("Label67", kOnTimeMinimumMessage[floorVariant]);
        return;
    }
    const double seconds = clampedSeconds(w, time, unit);

    // An empty or unreadable capacitor parses as 0, and the resistor formula has no answer for it,
    // so the design stops before dividing.
    if (capacitor == 0) {
        w.setText("Label67", kPickACapacitor);
        return;
    }
    double megohms = monostableResistorFor(seconds, capacitor);
    std::optional<int> chosen;
    if (!fits(w, megohms)) {
        // A resistor at or below kRaMin scans Downward. One that fails only by being above 10
        // megohms or above R Max scans Upward.
        const ScanDirection direction =
            megohms <= kRaMin ? ScanDirection::Downward : ScanDirection::Upward;
        chosen = scanCapacitorSeries(direction, [&](int, double microfarads) {
            // Rewritten on each try, so once the scan accepts a capacitor this holds that
            // capacitor's resistor.
            megohms = monostableResistorFor(seconds, microfarads);
            return fits(w, megohms);
        });
        if (!chosen) {
            w.setText("Label67", kVoltageTooLow);
            return;
        }
    }
    // chosen stays empty when the capacitor in use already fits.
    writeDesign(w, "Combo5", chosen, {{megohms, kPot}});
}

void solveFromOnTime(Window& w) {
    designFromOnTime(w, readIcVariant(w));
}

}  // namespace quorvel::monostable
