#pragma once
// Handlers of the window's own pages: the Voltage page, the Help page's blink and the print
// request of the printer picture and the two entry-panel captions.

#include "app/voltage.h"
#include "app/window.h"

namespace quorvel {

void bindWindowHandlers(Window& w, VoltageRedesigns redesigns);

}  // namespace quorvel
