#pragma once
// The Astable page's live display, run by Timer1 every 100 ms. It reads the raw times the
// recalculation left in Label1 and Label2, advances a simulated output by 0.1 s, and shows the
// LED, the pin-6 bar, the read-outs, the scope and the warning marks.
//
// The simulator lives in hidden labels: Label7 the phase (1 ON, any other number OFF), Label6
// and Label8 the seconds elapsed in the ON and OFF phase, repon and repoff the LED guards that
// keep the On and Off pictures from being loaded again in every tick of a phase.

#include "app/window.h"

namespace quorvel::astable {

// Shorter phases than this show a black LED: they would flash too fast to see.
inline constexpr double kLedFlashMinSeconds = 0.1;
// Shorter phases than this leave the pin-6 bar empty.
inline constexpr double kPin6BarMinSeconds = 0.5;

// The tick of Timer1.
void astableDisplayTick(Window& w);

}  // namespace quorvel::astable
