#pragma once
// The duty-cycle adjustment: a click on Label73 while it invites one looks for the nearest duty
// cycle at which the frequency can be built, in whole percent first and then in tenths.

#include <string_view>

#include "app/window.h"

namespace quorvel::astable {

inline constexpr double kCoarseDutyStep = 1;
inline constexpr double kFineDutyStep = 0.1;

// A search that reaches a fit takes about 60 passes at most (59 for 4.8 MHz from 99.9 %). Some
// frequencies have no duty cycle that fits, or a span of them narrower than a whole percent that
// the coarse steps jump over; the search then gives up after this many passes, well within what
// a person waits for a click.
inline constexpr int kMaxDutyAdjustPasses = 100;

// Shown when the passes run out; the duty box gets back what it held at the click.
inline constexpr std::string_view kUnableToAdjust = "Unable To Adjust";

// Click of Label73.
void adjustDutyCycle(Window& w);

}  // namespace quorvel::astable
