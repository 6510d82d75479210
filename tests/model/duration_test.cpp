/*
 * Checks turning a raw time, scaled by the capacitor's unit, into seconds and into a shown value
 * and unit, and the same for frequency. It also covers reading shown or typed times back to
 * seconds, frequency unit multipliers and the per-IC shortest-time test. Shown values are rounded
 * to two decimals and blanked as " " when nothing sensible can be shown.
 */
#include "model/duration.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <tuple>
#include <utility>

namespace quorvel {
namespace {

constexpr auto kUf = CapacitorUnit::Microfarad;
constexpr auto kNf = CapacitorUnit::Nanofarad;
constexpr auto kPf = CapacitorUnit::Picofarad;

// A raw time is seconds for microfarads, milliseconds for nanofarads and microseconds for
// picofarads, so raw 2 with pF is 0.000002 s.
TEST(Duration, RawToSecondsByCapacitorUnit) {
    EXPECT_EQ(rawDurationToSeconds(2, kUf), 2);
    EXPECT_EQ(rawDurationToSeconds(2, kNf), 0.002);
    EXPECT_EQ(rawDurationToSeconds(2, kPf), 0.000002);
}

struct ShownCase {
    double raw;
    CapacitorUnit unit;
    std::string value;
    std::string shownUnit;
};

// The scale is picked from the seconds before rounding. Below 1 s shows mS, 1 to under 1000 shows
// Secs, and 1000 and up shows Mins, so 0.999996 s shows "1000 mS". Raw 0.000004 uF is 0.004 mS,
// which rounds to 0 and shows blank, while 0.00001 still shows "0.01".
TEST(Duration, ShownValueAndUnitByRange) {
    const ShownCase cases[] = {
        {0, kUf, " ", " "},
        {0, kNf, " ", " "},
        {0, kPf, " ", " "},
        {0.25, kUf, "250", "mS"},
        {2, kUf, "2", "Secs"},
        {900, kUf, "900", "Secs"},
        {1000, kUf, "16.67", "Mins"},
        {1e7, kUf, "166666.67", "Mins"},
        {0.25, kNf, "250", "uS"},
        {2, kNf, "2", "mS"},
        {1000, kNf, "1", "Secs"},
        {0.05, kPf, "50", "nS"},
        {2, kPf, "2", "uS"},
        {1000, kPf, "1", "mS"},
        {0.999996, kUf, "1000", "mS"},
        {999.996, kUf, "1000", "Secs"},
        {0.00001, kUf, "0.01", "mS"},
        {0.000004, kUf, " ", " "},
        {0.0693, kUf, "69.3", "mS"},
    };
    for (const auto& c : cases) {
        const ShownDuration shown = formatDuration(c.raw, c.unit);
        EXPECT_EQ(shown.value, c.value) << c.raw;
        EXPECT_EQ(shown.unit, c.shownUnit) << c.raw;
    }
}

// Negative, infinite and NaN raw times show blank instead of a number.
TEST(Duration, NegativeOrUnboundedDurationsShowNothing) {
    const double inf = std::numeric_limits<double>::infinity();
    for (double raw : {-0.25, -2.0, -5000.0, inf, -inf, std::numeric_limits<double>::quiet_NaN()}) {
        const ShownDuration shown = formatDuration(raw, kUf);
        EXPECT_EQ(shown.value, " ") << raw;
        EXPECT_EQ(shown.unit, " ") << raw;
    }
}

struct FrequencyCase {
    double on, off;
    CapacitorUnit unit;
    std::string value;
    std::string shownUnit;
    double hertz;
};

// hertz is 1 over the period in seconds: 0.2 + 0.05 = 0.25 s gives 4 Hz, and nanofarads make it 4
// KHz. A period of 250 s gives 0.004 Hz, which rounds to a blank display, yet hertz keeps 0.004. A
// zero or negative time gives blank and 0 hertz.
TEST(Frequency, ValueUnitAndHertz) {
    const FrequencyCase cases[] = {
        {0.2, 0.05, kUf, "4", "Hz", 4},
        {0.2, 0.05, kNf, "4", "KHz", 4000},
        {0.2, 0.05, kPf, "4", "MHz", 4000000},
        {0.5, 0.50002, kUf, "1", "Hz", 1 / (0.5 + 0.50002)},
        {150, 100, kUf, " ", " ", 0.004},
        {0.2, 0, kUf, " ", " ", 0},
        {0, 0.2, kUf, " ", " ", 0},
        {-0.2, 0.3, kUf, " ", " ", 0},
    };
    for (const auto& c : cases) {
        const ShownFrequency f = formatFrequency(c.on, c.off, c.unit);
        EXPECT_EQ(f.value, c.value) << c.on << ' ' << c.off;
        EXPECT_EQ(f.unit, c.shownUnit) << c.on << ' ' << c.off;
        EXPECT_DOUBLE_EQ(f.hertz, c.hertz) << c.on << ' ' << c.off;
    }
}

TEST(Frequency, JustBelowAThousandHertzShowsAThousandInHertz) {
    // 999.996 Hz: the scale is chosen before rounding.
    const ShownFrequency f = formatFrequency(0.5 / 999.996, 0.5 / 999.996, kUf);
    EXPECT_EQ(f.value, "1000");
    EXPECT_EQ(f.unit, "Hz");
}

// The period's reciprocal here is not finite, so both fields are blank and hertz is 0.
TEST(Frequency, ATinyPeriodDoesNotShowAnInfiniteFrequency) {
    const double tiny = std::numeric_limits<double>::denorm_min();
    const ShownFrequency f = formatFrequency(tiny, tiny, kPf);
    EXPECT_EQ(f.value, " ");
    EXPECT_EQ(f.unit, " ");
    EXPECT_EQ(f.hertz, 0);
}

// Units are matched by exact text: "mins" in lower case reads as plain seconds, and a blank value
// gives 0.
TEST(ShownTime, BackToSeconds) {
    const std::tuple<std::string, std::string, double> cases[] = {
        {"16.67", "Mins", 1000.2}, {"500", "mS", 0.5}, {"500", "uS", 0.0005},
        {"50", "nS", 0.00000005},  {" ", " ", 0},      {"2", "Secs", 2},
        {"2", "mins", 2},
    };
    for (const auto& [value, unit, seconds] : cases) {
        EXPECT_DOUBLE_EQ(shownTimeToSeconds(value, unit), seconds) << value << ' ' << unit;
    }
}

// Only the exact unit texts scale; "secs", an empty unit and "Min" all leave the number as
// seconds.
TEST(EntryTime, ToSecondsDividesForSmallUnits) {
    EXPECT_EQ(entryTimeToSeconds(2, "Mins"), 120);
    EXPECT_EQ(entryTimeToSeconds(5, "mS"), 5.0 / 1000);
    EXPECT_EQ(entryTimeToSeconds(3, "uS"), 3.0 / 1000000);
    EXPECT_EQ(entryTimeToSeconds(5, "secs"), 5);
    EXPECT_EQ(entryTimeToSeconds(5, ""), 5);
    EXPECT_EQ(entryTimeToSeconds(5, "Min"), 5);
    // A division, not a product with 0.001 or 0.000001: the two differ in the last bit here.
    EXPECT_NE(9.0 / 1000, 9 * 0.001);
    EXPECT_EQ(entryTimeToSeconds(9, "mS"), 9.0 / 1000);
    EXPECT_NE(5.0 / 1000000, 5 * 0.000001);
    EXPECT_EQ(entryTimeToSeconds(5, "uS"), 5.0 / 1000000);
}

// Only exact "KHz" and "MHz" scale; lower-case variants and any other text, blank or padded, give
// 1.
TEST(FrequencyUnit, MultiplierByExactText) {
    const std::pair<std::string, double> cases[] = {
        {"  Hz", 1}, {"Hz", 1}, {"", 1}, {"KHz", 1000}, {"MHz", 1000000}, {"khz", 1}, {"mhz", 1},
    };
    for (const auto& [unit, multiplier] : cases) {
        EXPECT_EQ(frequencyMultiplier(unit), multiplier) << '"' << unit << '"';
    }
}

TEST(TooShort, OnlyNanosecondsBelowTheIcMinimum) {
    const std::tuple<std::string, std::string, IcVariant, bool> cases[] = {
        {"100", "nS", IcVariant::Bipolar, false},  {"99.99", "nS", IcVariant::Bipolar, true},
        {"50", "nS", IcVariant::Bipolar, true},    {"50", "nS", IcVariant::Cmos, false},
        {"39", "nS", IcVariant::Cmos, true},       {"40", "nS", IcVariant::Cmos, false},
        {"0.05", "uS", IcVariant::Bipolar, false}, {"0.05", "uS", IcVariant::Cmos, false},
        {" ", " ", IcVariant::Bipolar, false},
    };
    for (const auto& [value, unit, variant, tooShort] : cases) {
        EXPECT_EQ(isDurationTooShort(value, unit, variant), tooShort) << value << ' ' << unit;
    }
}

}  // namespace
}  // namespace quorvel
