// The capacitor series walk and the hold's limits.
#include "model/capacitor_search.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

#include "model/potentiometer.h"

namespace quorvel {
namespace {

TEST(CapacitorSearch, WalksInItsDirectionAndStopsAtTheFirstFit) {
    struct Case {
        ScanDirection direction;
        double atLeastUf, atMostUf;
        std::optional<int> found;
        int asked;
    };
    const Case cases[] = {
        {ScanDirection::Upward, 0.01, 1, 13, 13},       // 10 nF, the smallest that fits
        {ScanDirection::Downward, 0.01, 1, 19, 9},      // 1 uF, the largest that fits
        {ScanDirection::Upward, 470, 470, 27, 27},      // the last entry is tried
        {ScanDirection::Downward, 0, 0.000001, 1, 27},  // and so is the first
        {ScanDirection::Upward, 1000, 2000, std::nullopt, 27},
        {ScanDirection::Downward, 1000, 2000, std::nullopt, 27},
    };
    for (const Case& c : cases) {
        int asked = 0;
        const auto found = scanCapacitorSeries(c.direction, [&](int i, double uf) {
            ++asked;
            EXPECT_EQ(uf, kCapacitorSeries(i));
            return uf >= c.atLeastUf && uf <= c.atMostUf;
        });
        EXPECT_EQ(found, c.found) << c.atLeastUf;
        EXPECT_EQ(asked, c.asked) << c.atLeastUf;
    }
}

TEST(CapacitorSearch, HoldLimitsAreInclusiveAtBothEnds) {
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
