/*
 * A two-sided inclusive range test; NaN megohms fail both comparisons, so they are refused.
 */
#include "model/hold.h"

#include "model/potentiometer.h"

namespace quorvel {

bool holdAccepts(double megohms, double minimum) {
    return megohms >= minimum && megohms <= kResistorMax;
}

}  // namespace quorvel
