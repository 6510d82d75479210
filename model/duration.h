#pragma once
// Durations and frequencies with their units. A raw duration is a timing formula's result with
// the capacitor text's number unscaled: seconds for microfarads, milliseconds for nanofarads,
// microseconds for picofarads. These turn raw durations into read-outs and read-outs and entries
// back into seconds.

#include <string>
#include <string_view>

#include "model/capacitor.h"
#include "model/supply.h"

namespace quorvel {

// A read-out: its value text and unit text ("nS", "uS", "mS", "Secs", "Mins"), both a single
// blank while nothing is shown.
struct ShownDuration {
    std::string value;
    std::string unit;
};

// The frequency read-out, and the frequency in hertz before any unit or rounding (0 when none).
struct ShownFrequency {
    std::string value;
    std::string unit;  // "Hz", "KHz", "MHz" or a blank
    double hertz = 0;
};

// A raw duration in seconds.
double rawDurationToSeconds(double raw, CapacitorUnit unit);

// The read-out of a raw duration. The unit is chosen on the raw value before rounding to two
// decimals, so a microfarad raw of 0.999996 shows 1000 "mS". A duration that rounds to 0, a
// negative one (only a typed negative capacitor gives one) and one that is not finite show blank.
ShownDuration formatDuration(double raw, CapacitorUnit unit);

// The astable frequency read-out from the raw ON and OFF durations; blank unless both are above
// 0 and the frequency shows as more than 0 in its unit.
ShownFrequency formatFrequency(double rawOn, double rawOff, CapacitorUnit unit);

// A read-out back in seconds; a blank value reads 0, an unknown unit counts as seconds.
double shownTimeToSeconds(std::string_view value, std::string_view unit);

// An entered time in seconds by its unit text: "uS" and "mS" divide, "Mins" multiplies by 60,
// anything else counts as seconds.
double entryTimeToSeconds(double time, std::string_view unit);

// 1000 for "KHz", 1000000 for "MHz", 1 for any other text.
double frequencyMultiplier(std::string_view unit);

// Whether a read-out in "nS" is strictly shorter than the IC can produce; other units never are.
bool isDurationTooShort(std::string_view value, std::string_view unit, IcVariant variant);

}  // namespace quorvel
