#pragma once
// The monostable timing formula, T = 1.1 x R x C, and its inverse.

#include <string_view>

namespace quorvel::monostable {

inline constexpr double kMonostableFactor = 1.1;

// Durations beyond this size have no sound read-out or pin-6 level.
inline constexpr double kMonostableTimeLimit = 1e300;

// The raw pulse duration of a potentiometer (value in kilohms, wiper 0 to 1000) and a capacitor
// text, floored to 5 decimals: seconds, milliseconds or microseconds as the capacitor text counts
// microfarads, nanofarads or picofarads. The capacitor's bare number is taken first, then the
// factor times the resistance, so "100 K" at wiper 149 with "1 uF" gives 0.01638, not 0.01639. A
// capacitor number so large that the duration passes kMonostableTimeLimit counts as no number.
double monostableDuration(double potK, int wiper, std::string_view capacitorText);

// The resistance in megohms that gives `seconds` with `microfarads`: seconds / (1.1 x C). Only
// for a capacitor above 0: there is no resistance for none.
double monostableResistorFor(double seconds, double microfarads);

}  // namespace quorvel::monostable
