/*
 * Applies the monostable formula both ways: forward from pot, wiper and capacitor text to a
 * floored raw duration, and inverse from seconds and microfarads to megohms.
 */
#include "monostable/duration.h"

#include <cmath>

#include "model/number_text.h"
#include "model/potentiometer.h"

namespace quorvel::monostable {

double monostableDuration(double potK, int wiper, std::string_view capacitorText) {
    const double r = timingResistance(potK, wiper);
    const double c = parseLeadingNumber(capacitorText);
    const double x = c * (kMonostableFactor * r);
    if (!(std::fabs(x) <= kMonostableTimeLimit)) return 0;  // also inf and nan
    return floorToDecimals(x, 5);
}

double monostableResistorFor(double seconds, double microfarads) {
    // For example, 0.011 s with 1 uF gives 0.011 / 1.1 = 0.01 megohms, which is 10 K.
    return seconds / (kMonostableFactor * microfarads);
}

}  // namespace quorvel::monostable
