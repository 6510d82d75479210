/*
 * Checks the blink counter that each tick advances from the previous count, and which counts show
 * the mark.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/blink.h"

namespace quorvel {
namespace {

// Counts run 1 to 9 and then 0. Only 6 to 9 show the mark, so each ten ticks give six blanks and
// four marks.
TEST(BlinkCount, RunsOneToNineThenZeroAndShowsOnSixToNine) {
    double count = 0;
    std::string shown;
    for (int tick = 0; tick < 20; ++tick) {
        const int n = nextBlinkCount(count);
        EXPECT_EQ(n, (tick + 1) % 10);
        shown += blinkMarkShows(n) ? '!' : '.';
        count = n;
    }
    EXPECT_EQ(shown, ".....!!!!......!!!!.");
}

// A count that is fractional, negative, above 9 or huge restarts at 0 instead of being advanced.
TEST(BlinkCount, AnUnexpectedCountStartsTheCycleAgain) {
    for (double count : {12.0, 9.5, -3.0, 1e300}) EXPECT_EQ(nextBlinkCount(count), 0) << count;
}

}  // namespace
}  // namespace quorvel
