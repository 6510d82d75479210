#pragma once

#include "app/window.h"

namespace quorvel {

// Binds every handler of the Astable page and its entry panel.
void bindAstableHandlers(Window& w);

}  // namespace quorvel
