#pragma once
// The blink counters held in hidden labels, and the Help page's demonstration mark.

#include <string_view>

#include "app/window.h"

namespace quorvel {

// Advances the counter held in `counterLabel` (written back as " 1" to " 9", " 0") and returns
// its new value, 0 to 9.
int advanceBlinkCounter(Window& w, std::string_view counterLabel);

// The tick of the Help page's timer: its mark shows "!" on four ticks of every ten.
void onHelpBlinkTick(Window& w);

}  // namespace quorvel
