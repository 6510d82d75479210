#include "monostable/design.h"

#include <optional>

#include "app/design.h"
#include "app/settings.h"
#include "app/voltage.h"
#include "model/blink.h"
#include "model/capacitor.h"
#include "model/capacitor_search.h"
#include "model/duration.h"
#include "model/number_text.h"
#include "model/potentiometer.h"
#include "monostable/duration.h"
#include "monostable/recalc.h"

namespace quorvel::monostable {

namespace {

constexpr std::string_view kOnTimeBox = "Text7";
constexpr std::string_view kOnTimeUnit = "Combo11";

bool refusedEntry(double time, std::string_view unit, IcVariant variant) {
    if (unit == "uS" && time < kIcLimits[variant].minDurationUs) return true;
    return time < kOnTimeFloor;
}

// The wanted time in seconds, cut back to the longest designed for; a cut rewrites the box,
// which designs once more, nested, for the cut time.
double clampedSeconds(Window& w, double time, std::string_view unit) {
    const double seconds = unit == "Mins" ? time : entryTimeToSeconds(time, unit);
    if (unit == "Secs" && seconds > kMaxOnTimeSeconds) {
        w.setText(kOnTimeBox, "5160");
        return kMaxOnTimeSeconds;
    }
    if (unit == "Mins" && seconds > kMaxOnTimeSeconds) {
        w.setText(kOnTimeBox, "86");
        return kMaxOnTimeSeconds;
    }
    return seconds;
}

bool fits(const Window& w, double megohms) {
    return fitsResistorLimits(megohms, readRMax(w));
}

}  // namespace

std::string_view onTimeTooShortMessage(IcVariant variant) {
    return variant == IcVariant::Cmos ? "ON Time >= 0.04 uS" : "ON Time >= 0.1 uS";
}

void designFromOnTime(Window& w, IcVariant floorVariant) {
    w.setText(kOnTimeMessage, kNoMessage);
    const double capacitor = parseCapacitorUf(w.text(kCapacitorList));
    const std::string unit = w.text(kOnTimeUnit);
    double time = parseLeadingNumber(w.text(kOnTimeBox));
    if (unit == "Mins") time = time * 60;
    if (refusedEntry(time, unit, floorVariant)) {
        w.setText(kOnTimeMessage, onTimeTooShortMessage(floorVariant));
        return;
    }
    const double seconds = clampedSeconds(w, time, unit);

    if (capacitor == 0) {
        w.setText(kOnTimeMessage, kPickACapacitor);
        return;
    }
    double megohms = monostableResistorFor(seconds, capacitor);
    std::optional<int> chosen;
    if (!fits(w, megohms)) {
        const ScanDirection direction =
            megohms <= kRaMin ? ScanDirection::Downward : ScanDirection::Upward;
        chosen = scanCapacitorSeries(direction, [&](int, double microfarads) {
            megohms = monostableResistorFor(seconds, microfarads);
            return fits(w, megohms);
        });
        if (!chosen) {
            w.setText(kOnTimeMessage, kVoltageTooLow);
            return;
        }
    }
    writeDesign(w, kCapacitorList, chosen, {{megohms, kPot}});
}

void solveFromOnTime(Window& w) {
    designFromOnTime(w, readIcVariant(w));
}

}  // namespace quorvel::monostable
