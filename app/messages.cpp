/*
 * Writes the blank message into each named line, one write each.
 */
#include "app/messages.h"

namespace quorvel {

void clearMessages(Window& w, std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines) w.setText(line, kNoMessage);
}

}  // namespace quorvel
