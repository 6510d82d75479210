/*
 * Turns raw timing results into unit-labelled read-outs, and read-outs, entries and frequency
 * units back into plain numbers. The capacitor unit picks a column of three time units through
 * columnFor, and the raw value's size picks one unit from that column. formatDuration and
 * formatFrequency both round with roundForDisplay and fall back to the blank kNoMessage pair when
 * nothing can show. The helpers that read units back compare the texts exactly and treat unknown
 * ones as seconds or as a factor of 1.
 */
#include "model/duration.h"

#include <cmath>

#include "model/messages.h"
#include "model/number_text.h"

namespace quorvel {

namespace {

// The three units of a raw duration's range, smallest to largest, by capacitor unit.
struct UnitColumn {
    std::string_view small;
    std::string_view middle;
    std::string_view large;
};

UnitColumn columnFor(CapacitorUnit unit) {
    switch (unit) {
        case CapacitorUnit::Nanofarad:
            return {"uS", "mS", "Secs"};
        case CapacitorUnit::Picofarad:
            return {"nS", "uS", "mS"};
        case CapacitorUnit::Microfarad:
            break;
    }
    // Microfarads, and any enum value the switch does not name, land here, because microfarad raw
    // values are already seconds.
    return {"mS", "Secs", "Mins"};
}

ShownDuration blankDuration() {
    return {std::string(kNoMessage), std::string(kNoMessage)};
}

}  // namespace

double rawDurationToSeconds(double raw, CapacitorUnit unit) {
    switch (unit) {
        case CapacitorUnit::Nanofarad:
            return raw / 1000;
        case CapacitorUnit::Picofarad:
            return raw / 1000000;
        case CapacitorUnit::Microfarad:
            break;
    }
    return raw;
}

ShownDuration formatDuration(double raw, CapacitorUnit unit) {
    const UnitColumn column = columnFor(unit);
    double x = 0;
    std::string_view shownUnit;
    if (raw < 1) {
        x = raw * 1000;
        shownUnit = column.small;
    } else if (raw < 1000) {
        x = raw;
        shownUnit = column.middle;
    } else {
        // Only the microfarad column's top unit is minutes, so it divides by 60; the others step
        // by 1000. For example, a nanofarad raw of 1500 shows 1.5 Secs.
        x = unit == CapacitorUnit::Microfarad ? raw / 60 : raw / 1000;
        shownUnit = column.large;
    }
    x = roundForDisplay(x);
    // Nothing to show for a duration that rounds away, for a negative one and for one beyond
    // the double range.
    if (!(x > 0) || !std::isfinite(x)) return blankDuration();
    return {formatNumber(x), std::string(shownUnit)};
}

ShownFrequency formatFrequency(double rawOn, double rawOff, CapacitorUnit unit) {
    const bool bothRun = rawOn > 0 && rawOff > 0;
    // For example, nanofarad raws of 0.5 and 0.5 give 1, and the scaling below turns that into
    // 1000 Hz, which shows as 1 KHz.
    double f = bothRun ? 1 / (rawOn + rawOff) : 0;
    if (unit == CapacitorUnit::Nanofarad) f = f * 1000;
    if (unit == CapacitorUnit::Picofarad) f = f * 1000000;
    // Reached only when the sum is so small that 1/sum or the unit scaling overflows; hertz is
    // then reported as 0.
    if (!std::isfinite(f)) return {std::string(kNoMessage), std::string(kNoMessage), 0};
    double scale = 1;
    std::string_view shownUnit = "Hz";
    if (f >= 1000) {
        scale = 1000;
        shownUnit = "KHz";
    }
    if (f >= 1000000) {
        scale = 1000000;
        shownUnit = "MHz";
    }
    const double x = roundForDisplay(f / scale);
    // Here hertz keeps the unrounded f, so a frequency that rounds to 0 in its unit still carries
    // its small value.
    if (!bothRun || !(x > 0)) return {std::string(kNoMessage), std::string(kNoMessage), f};
    return {formatNumber(x), std::string(shownUnit), f};
}

double shownTimeToSeconds(std::string_view value, std::string_view unit) {
    const double v = parseLeadingNumber(value);
    if (unit == "Mins") return v * 60;
    if (unit == "mS") return v / 1000;
    if (unit == "uS") return v / 1000000;
    if (unit == "nS") return v / 1000000000;
    return v;
}

// Unlike shownTimeToSeconds, this function does not recognise "nS", so an "nS" entry counts as
// seconds.
double entryTimeToSeconds(double time, std::string_view unit) {
    if (unit == "uS") return time / 1000000;
    if (unit == "mS") return time / 1000;
    if (unit == "Mins") return time * 60;
    return time;
}

double frequencyMultiplier(std::string_view unit) {
    if (unit == "KHz") return 1000;
    if (unit == "MHz") return 1000000;
    return 1;
}

// Any unit other than "nS" returns false before the value is parsed; the value is then compared in
// nanoseconds against the variant's minimum.
bool isDurationTooShort(std::string_view value, std::string_view unit, IcVariant variant) {
    return unit == "nS" && parseLeadingNumber(value) < kIcLimits[variant].minDurationNs;
}

}  // namespace quorvel
