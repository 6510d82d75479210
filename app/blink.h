#pragma once
// What the 100 ms ticks count in hidden labels (the blink counters and the circuits' simulated
// seconds), and the Help page's demonstration mark.

#include <string_view>

#include "app/window.h"

namespace quorvel {

// Advances the counter held in `counterLabel` (written back as " 1" to " 9", " 0") and returns
// its new value, 0 to 9.
int advanceBlinkCounter(Window& w, std::string_view counterLabel);

// Simulated circuit time per tick, in seconds.
inline constexpr double kTickSeconds = 0.1;

// Advances the seconds held in `secondsLabel` by one tick. Read back from its text every tick,
// which keeps 15 significant digits, the count steps in exact tenths however long it runs.
void advanceSimulatedSeconds(Window& w, std::string_view secondsLabel);

// A warning mark in `markLabel`: "!" on the blink count's showing ticks while `warns` holds,
// blank otherwise. Written once a tick, so a mark that stays as it was records no change.
void showBlinkMark(Window& w, std::string_view markLabel, int blinkCount, bool warns);

// The tick of the Help page's timer: its mark shows "!" on four ticks of every ten.
void onHelpBlinkTick(Window& w);

}  // namespace quorvel
