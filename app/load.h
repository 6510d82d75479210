#pragma once

#include "app/window.h"

namespace quorvel {

// The load step: puts every page in its start state. Its writes cascade into the pages'
// handlers, so it must run after every handler is bound.
void onWindowLoad(Window& w);

}  // namespace quorvel
