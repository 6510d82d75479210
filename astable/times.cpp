/*
 * Computes both raw times from the pots' timing resistances and the number the capacitor text
 * starts with, rejecting out-of-range results before flooring them.
 */
#include "astable/times.h"

#include <cmath>

#include "model/number_text.h"
#include "model/potentiometer.h"

namespace quorvel::astable {

namespace {

bool withinLimit(double t) {
    return std::fabs(t) <= kAstableTimeLimit;  // false for inf and nan as well
}

}  // namespace

AstableTimes astableTimes(double potAK, int wiperA, double potBK, int wiperB,
                          std::string_view capacitorText) {
    const double c = parseLeadingNumber(capacitorText);
    const double ra = timingResistance(potAK, wiperA);
    const double rb = timingResistance(potBK, wiperB);
    const double on = (kAstableFactor * (ra + rb)) * c;
    const double off = (kAstableFactor * rb) * c;
    // Either time out of range rejects both, so the labels never get one time without the other.
    if (!withinLimit(on) || !withinLimit(off)) return {};
    return {floorToDecimals(on, 5), floorToDecimals(off, 5)};
}

}  // namespace quorvel::astable
