#include "astable/on_off_design.h"

#include <optional>
#include <string>

#include "app/settings.h"
#include "astable/capacitor_fit.h"
#include "model/duration.h"
#include "model/messages.h"
#include "model/number_text.h"
#include "model/potentiometer.h"

namespace quorvel::astable {

namespace {

// An entry that fails only on the Ra minimum wants a longer ON time; one that fails on R Max
// alone wants more supply voltage. An entry failing on both says neither.
void markOnOffFailure(const AstableResistors& r, double rMax, SolveMarks& marks) {
    if (r.rb <= kRbMin || r.ra > kResistorMax || r.rb > kResistorMax) return;
    if (r.ra + r.rb <= rMax) marks.tooSmall = true;
    if (r.ra > kRaMin && r.ra + r.rb > rMax) marks.voltageTooLow = true;
}

// The message of the first minimum the times break, if any: the "uS" entries against the IC's
// shortest time (ON must pass it, OFF may equal it), then both against kMinEntryTime in their
// own unit, minutes already turned into seconds.
std::optional<std::string_view> minimumBroken(double on, std::string_view onUnit, double off,
                                              std::string_view offUnit, IcVariant minimums) {
    const double shortestUs = kIcLimits[minimums].minDurationUs;
    if (onUnit == "uS" && on <= shortestUs) return kOnTimeMinimumMessage[minimums];
    if (offUnit == "uS" && off < shortestUs) return kOffTimeMinimumMessage[minimums];
    if (on < kMinEntryTime) return kOnTimeMinimumMessage[minimums];
    if (off < kMinEntryTime) return kOffTimeMinimumMessage[minimums];
    return std::nullopt;
}

// One time entry's box and upper limit, with the texts that replace a longer entry.
struct TimeEntry {
    std::string_view box;
    double limitSeconds;
    std::string_view secsText;
    std::string_view minsText;
};

constexpr TimeEntry kOnEntry{"Text4", kMaxOnTimeSeconds, kMaxOnTimeSecsText, kMaxOnTimeMinsText};
constexpr TimeEntry kOffEntry{"Text5", kMaxOffTimeSeconds, kMaxOffTimeSecsText,
                              kMaxOffTimeMinsText};

// A time entered in `unit` ("Secs" or "Mins") above its limit is written back as the limit in
// that unit, which designs again (nested); the result is the time to go on with.
double clampIn(Window& w, std::string_view unit, std::string_view entryUnit, double seconds,
               const TimeEntry& entry) {
    if (entryUnit != unit || seconds <= entry.limitSeconds) return seconds;
    w.setText(entry.box, unit == "Secs" ? entry.secsText : entry.minsText);
    return entry.limitSeconds;
}

void solve(Window& w, IcVariant minimums) {
    w.setText("Label69", kNoMessage);
    const double c = capacitorInUse(w);
    double off = parseLeadingNumber(w.text("Text5"));
    double on = parseLeadingNumber(w.text("Text4"));
    const std::string onUnit = w.text("Combo9");
    const std::string offUnit = w.text("Combo10");
    if (onUnit == "Mins") on = entryTimeToSeconds(on, onUnit);
    if (offUnit == "Mins") off = entryTimeToSeconds(off, offUnit);

    if (const auto broken = minimumBroken(on, onUnit, off, offUnit, minimums)) {
        w.setText("Label69", *broken);
        return;
    }
    if (onUnit != "Mins") on = entryTimeToSeconds(on, onUnit);
    if (offUnit != "Mins") off = entryTimeToSeconds(off, offUnit);

    // Seconds before minutes, ON before OFF; the ON clamp's nested design may clamp the OFF box
    // itself, and this run then goes on with the clamped number.
    for (std::string_view unit : {"Secs", "Mins"}) {
        on = clampIn(w, unit, onUnit, on, kOnEntry);
        off = clampIn(w, unit, offUnit, off, kOffEntry);
    }

    if (on <= off) {
        w.setText("Label69", kOnNotAboveOff);
        return;
    }
    designForTimes(w, on, off, c, markOnOffFailure, {"Label69", kOnTimeTooSmall, kOnTimeTooLarge});
}

}  // namespace

void solveFromOnOffTimes(Window& w) {
    solve(w, readIcVariant(w));
}

void solveFromOnOffTimesWithBipolarMinimums(Window& w) {
    solve(w, IcVariant::Bipolar);
}

}  // namespace quorvel::astable
