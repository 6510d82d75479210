#include "astable/bind.h"

namespace quorvel {

void bindAstableHandlers(Window&) {}

}  // namespace quorvel
