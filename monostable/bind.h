#pragma once

#include "app/window.h"

namespace quorvel {

// Binds every handler of the Monostable page and its entry panel.
void bindMonostableHandlers(Window& w);

}  // namespace quorvel
