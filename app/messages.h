#pragma once
// The red message lines of the pages. A line holds one blank while it has nothing to say.

#include <initializer_list>
#include <string_view>

#include "app/window.h"
#include "model/messages.h"

namespace quorvel {

// Blanks the given message lines, in the order given.
void clearMessages(Window& w, std::initializer_list<std::string_view> lines);

}  // namespace quorvel
