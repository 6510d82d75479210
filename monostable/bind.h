#pragma once

#include <functional>

#include "app/window.h"

namespace quorvel::monostable {

// Binds every handler of the Monostable page and its entry panel.
void bindHandlers(Window& w);

// The design the Voltage page runs again after a supply or IC change, while it failed for want of
// voltage.
std::function<void(Window&)> voltageRedesign();

}  // namespace quorvel::monostable
