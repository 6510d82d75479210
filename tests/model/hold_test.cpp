// The limits a resistance rescaled by "Hold Output" must meet.
#include "model/hold.h"

#include <gtest/gtest.h>

#include <limits>

#include "model/potentiometer.h"

namespace quorvel {
namespace {

// Both limits are inclusive, and values just outside either end are refused. NaN and infinity are
// refused too, so a non-finite resistance never passes.
TEST(HoldRule, LimitsAreInclusiveAtBothEnds) {
    struct Case {
        double megohms, minimum;
        bool accepted;
    };
    const Case cases[] = {
        {kRaMin, kRaMin, true},
        {kRbMin, kRbMin, true},
        {kResistorMax, kRaMin, true},
        {0.0049999, kRaMin, false},
        {10.000001, kRbMin, false},
        {0, kRaMin, false},
        {-1, kRbMin, false},
        {std::numeric_limits<double>::quiet_NaN(), kRaMin, false},
        {std::numeric_limits<double>::infinity(), kRaMin, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(holdAccepts(c.megohms, c.minimum), c.accepted) << c.megohms;
}

}  // namespace
}  // namespace quorvel
