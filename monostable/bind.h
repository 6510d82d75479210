#pragma once

#include <functional>

#include "app/window.h"

namespace quorvel {

// Binds every handler of the Monostable page and its entry panel.
void bindMonostableHandlers(Window& w);

// The design the Voltage page runs again after a supply or IC change, while it failed for want of
// voltage; empty while the page has none.
std::function<void(Window&)> monostableVoltageRedesign();

}  // namespace quorvel
