#pragma once
// The page tables, one function per page. designControls() joins them in the window's order.
// Within a table a container comes before the controls it holds, and a later row stands above
// an earlier one of the same container.

#include <vector>

#include "app/control.h"

namespace quorvel::pages {

std::vector<ControlSpec> windowControls();      // the printer picture and the main tab control
std::vector<ControlSpec> astableControls();     // the Astable page and its entry panel
std::vector<ControlSpec> monostableControls();  // the Monostable page and its entry panel
std::vector<ControlSpec> voltageControls();     // the Voltage page
std::vector<ControlSpec> helpControls();        // the Help page's two tabs
std::vector<ControlSpec> aboutControls();       // the About page

}  // namespace quorvel::pages
