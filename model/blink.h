#pragma once
// The blinking "!" marks and the LED pictures.

#include <string_view>

namespace quorvel {

// The text of a blinking mark while it shows.
inline constexpr std::string_view kBlinkMark = "!";

// Bitmap resource ids of the output LED.
inline constexpr int kLedOff = 1;    // output low
inline constexpr int kLedOn = 2;     // output high
inline constexpr int kLedBlank = 3;  // no valid output, or too fast to show

// The next value of a blink counter: one more, with 10 wrapping to 0. A counter reads 0 to 9;
// anything else, which no tick writes, starts the cycle again at 0.
int nextBlinkCount(double count);

// A mark shows on the counts above 5: 400 ms of every second.
constexpr bool blinkMarkShows(int count) {
    return count > 5;
}

}  // namespace quorvel
