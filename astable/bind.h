#pragma once

#include <functional>

#include "app/window.h"

namespace quorvel {

// Binds every handler of the Astable page and its entry panel.
void bindAstableHandlers(Window& w);

// The design the Voltage page runs again after a supply or IC change, while it failed for want of
// voltage; empty while the page has none.
std::function<void(Window&)> astableVoltageRedesign();

}  // namespace quorvel
