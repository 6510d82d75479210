// The capacitor series walk.
#include "model/capacitor_search.h"

#include <gtest/gtest.h>

#include <optional>

#include "model/capacitor.h"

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

}  // namespace
}  // namespace quorvel
