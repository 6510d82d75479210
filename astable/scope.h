#pragma once
// The scope on the Astable page: four periods of the output as a square wave in a drawing of
// 240 x 100 units, one period always 100 units wide so the picture shows the duty cycle, not the
// time scale. Above 2.5 Hz it stands still in yellow; at 2.5 Hz or less it is green and slides
// with the simulated output, so its left edge is high exactly while the output is ON.

#include <cstdint>
#include <string_view>
#include <vector>

#include "app/control.h"
#include "app/window.h"

namespace quorvel::astable {

inline constexpr double kScopeWidthUnits = 240;
inline constexpr double kScopeHeightUnits = 100;
inline constexpr double kScopeHighY = 5;
inline constexpr double kScopeLowY = 90;
inline constexpr double kScopePeriodUnits = 100;
inline constexpr int kScopePeriods = 4;
inline constexpr std::uint32_t kScopeStaticColour = 0xD0D010;
inline constexpr std::uint32_t kScopeMovingColour = 0x00D010;
inline constexpr double kScopeStaticAboveHz = 2.5;

// What the display tick hands over, as its phase switch left the simulator.
struct ScopeInput {
    double duty = 0;            // percent, two decimals; the width of the high part
    double hertz = 0;           // before any rounding
    std::string_view dutyText;  // the duty read-out; a blank means nothing to draw
    bool onPhase = false;       // the simulated output is high
    double onElapsed = 0;       // seconds into the ON phase
    double offElapsed = 0;      // seconds into the OFF phase
    double onSeconds = 0;
    double offSeconds = 0;
};

// Where the first period starts, -100 to 0 units: 0 for the still trace; for the sliding one it
// follows the fraction of the current phase that has passed.
double scopeOffset(const ScopeInput& in);

// The trace as drawn: five lines a period, four periods from the offset on, so they reach past
// both edges; the picture box clips them to its 240 x 100 units. Empty while the duty read-out
// is blank.
std::vector<ScopeLine> scopeTraceLines(const ScopeInput& in);

// Clears the scope picture box and draws the trace on it.
void drawScopeTrace(Window& w, const ScopeInput& in);

}  // namespace quorvel::astable
