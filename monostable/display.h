#pragma once
// The Monostable page's trigger and its live display. A press of the trigger button starts a
// pulse; Timer2 advances it by 0.1 s every 100 ms, fills the pin-6 bar, ends it once it has run
// its length and the button is up, and shows the read-out, the LED and the warning marks.
//
// The simulator lives in hidden labels: Label19 the output (" " no valid circuit, "OFF", "ON"),
// Label24 the seconds elapsed in the pulse, Label25 "1" while the button is held, and dig the
// LED picture last loaded ("1" On, "0" Off, "100" Blank), so Off is loaded once, not every tick.

#include <string_view>

#include "app/window.h"

namespace quorvel::monostable {

inline constexpr std::string_view kOutputOff = "OFF";
inline constexpr std::string_view kOutputOn = "ON";

// Mouse-down on Command1, whichever button.
void startTrigger(Window& w);
// Mouse-up on Command1.
void releaseTrigger(Window& w);

// The tick of Timer2.
void monostableDisplayTick(Window& w);

}  // namespace quorvel::monostable
