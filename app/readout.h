#pragma once
// The duration read-outs both display ticks write, and the test behind their "!" marks.

#include <string_view>

#include "app/window.h"
#include "model/capacitor.h"

namespace quorvel {

// Writes the read-out of a raw duration: its value text into `valueLabel`, its unit into
// `unitLabel`; both a blank while nothing is shown.
void showDuration(Window& w, double raw, CapacitorUnit unit, std::string_view valueLabel,
                  std::string_view unitLabel);

// Whether the read-out as shown now is shorter than the IC in use can produce.
bool durationTooShort(const Window& w, std::string_view valueLabel, std::string_view unitLabel);

}  // namespace quorvel
