#pragma once
// The blank that stands for "nothing to show".

#include <string_view>

namespace quorvel {

// What a message line, mark, read-out or hidden value holds when there is nothing in it.
inline constexpr std::string_view kNoMessage = " ";

}  // namespace quorvel
