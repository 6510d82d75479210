/*
 * Counts 0 to 8 step up by one; every other value restarts at 0.
 */
#include "model/blink.h"

#include <cmath>

namespace quorvel {

int nextBlinkCount(double count) {
    const double n = count + 1;
    if (n >= 1 && n <= 9 && n == std::floor(n)) return static_cast<int>(n);
    return 0;
}

}  // namespace quorvel
