#pragma once
// The astable timing formula: ON = 0.693 x (Ra + Rb) x C, OFF = 0.693 x Rb x C.

#include <string_view>

namespace quorvel::astable {

inline constexpr double kAstableFactor = 0.693;

// Raw ON and OFF durations: seconds, milliseconds or microseconds as the capacitor text counts
// microfarads, nanofarads or picofarads.
struct AstableTimes {
    double on = 0;
    double off = 0;
};

// Times beyond this size would carry the display's sums and percentages out of the double range.
inline constexpr double kAstableTimeLimit = 1e300;

// The raw times of two potentiometers (values in kilohms, wipers 0 to 1000) and a capacitor text,
// each floored to 5 decimals. The sum of the resistances is taken first, then the factor, then
// the capacitor, so 100 K at wipers 35 and 65 with "1 uF" gives an ON time of 0.00692, not
// 0.00693. A capacitor number so large that a time passes kAstableTimeLimit counts as no number:
// both times are 0.
AstableTimes astableTimes(double potAK, int wiperA, double potBK, int wiperB,
                          std::string_view capacitorText);

}  // namespace quorvel::astable
