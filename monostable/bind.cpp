#include "monostable/bind.h"

namespace quorvel {

// The Monostable page's handlers are not built yet; its controls exist and hold their values.
void bindMonostableHandlers(Window&) {}

std::function<void(Window&)> monostableVoltageRedesign() {
    return {};
}

}  // namespace quorvel
