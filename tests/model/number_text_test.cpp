/*
 * Checks parseLeadingNumber, which reads a number from the start of a text, and formatNumber with
 * its leading-blank form, which write up to fifteen significant digits. It tests that the two
 * round-trip. It also covers the floor and rounding helpers and lastChars.
 */
#include "model/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace quorvel {
namespace {

struct ParseCase {
    std::string text;
    double expected;
};

// Leading spaces are skipped but a tab is not. Then come one optional sign, digits with at most
// one point, and an exponent only when digits follow it. Reading stops at the first character that
// fits none of these, and "inf", "nan" and hex all read 0.
TEST(ParseLeadingNumber, ReadsTheNumberAtTheStart) {
    const ParseCase cases[] = {
        {"", 0},        {" ", 0},       {"Combo2", 0},      {"Label6", 0},   {"12", 12},
        {"  47 K", 47}, {"   1 M", 1},  {"2.2 M", 2.2},     {"0.1 uF", 0.1}, {"4700 pF", 4700},
        {" 20+", 20},   {" 16", 16},    {" .1", 0.1},       {"-3", -3},      {"+5", 5},
        {"5.", 5},      {"-.5", -0.5},  {"12 V", 12},       {"1.2.3", 1.2},  {"1 2", 1},
        {"1e3", 1000},  {"1E-2", 0.01}, {"2.5e+1x", 25},    {"1e", 1},       {"1e+", 1},
        {"1e-x", 1},    {"5.e1", 50},   {".", 0},           {"-", 0},        {"+-1", 0},
        {"e5", 0},      {".e5", 0},     {"inf", 0},         {"nan", 0},      {"-inf", 0},
        {"0x1A", 0},    {"\t5", 0},     {"0.0693", 0.0693}, {"72.2", 72.2},  {"1.5e-5", 1.5e-5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseLeadingNumber(c.text), c.expected) << '"' << c.text << '"';
    }
}

// An overflowing or underflowing literal reads as +0, never -0, while the largest double and the
// smallest subnormal read exactly.
TEST(ParseLeadingNumber, NumbersBeyondTheDoubleRangeReadAsZero) {
    for (const char* text : {"9e999", "-9e999", "1e-999", "-1e-999", "1e309", "2e308"}) {
        const double v = parseLeadingNumber(text);
        EXPECT_EQ(v, 0) << text;
        EXPECT_FALSE(std::signbit(v)) << text;
    }
    EXPECT_EQ(parseLeadingNumber("1.7976931348623157e308"), std::numeric_limits<double>::max());
    EXPECT_EQ(parseLeadingNumber("4.94065645841247e-324"),
              std::numeric_limits<double>::denorm_min());
}

// Whatever a person types into a five-character box must read as a finite number.
TEST(ParseLeadingNumber, EveryShortTypedTextReadsFinite) {
    // All texts of length 0 to 5 over these nine characters, 9^5 = 59049 at the longest, are
    // enumerated.
    const std::string alphabet = "09.-+eE a";
    std::string text;
    for (std::size_t len = 0; len <= 5; ++len) {
        std::size_t total = 1;
        for (std::size_t i = 0; i < len; ++i) total *= alphabet.size();
        for (std::size_t code = 0; code < total; ++code) {
            text.clear();
            // Each code is read as base-9 digits, least significant first, to pick one character
            // per position.
            for (std::size_t i = 0, rest = code; i < len; ++i, rest /= alphabet.size()) {
                text += alphabet[rest % alphabet.size()];
            }
            const double v = parseLeadingNumber(text);
            ASSERT_TRUE(std::isfinite(v)) << '"' << text << '"';
        }
    }
}

// The blank form puts a space where a non-negative value's leading "0." would start and drops the
// 0 before the point. A negative value keeps its sign directly before the point.
struct FormatCase {
    double value;
    std::string plain;
    std::string blank;
};

// Exponent form appears below 0.0001 and from 1e15 up, with no plus sign or padding.
// 999999999999999.9 rounds to sixteen digits and so becomes 1e15, and -0.0 writes as "0".
TEST(FormatNumber, WritesFifteenSignificantDigitsWithoutTrailingZeros) {
    const FormatCase cases[] = {
        {0, "0", " 0"},
        {1, "1", " 1"},
        {9, "9", " 9"},
        {16, "16", " 16"},
        {20, "20", " 20"},
        {4700, "4700", " 4700"},
        {0.1, "0.1", " .1"},
        {0.5, "0.5", " .5"},
        {0.0693, "0.0693", " .0693"},
        {-2, "-2", "-2"},
        {-0.25, "-0.25", "-.25"},
        {72.1 + 0.1, "72.2", " 72.2"},
        {0.1 + 0.2, "0.3", " .3"},
        {1.0 / 3, "0.333333333333333", " .333333333333333"},
        {2.0 / 3, "0.666666666666667", " .666666666666667"},
        {1234567.891, "1234567.891", " 1234567.891"},
        {123456789012345, "123456789012345", " 123456789012345"},
        {0.0001, "0.0001", " .0001"},
        {0.00012345, "0.00012345", " .00012345"},
        {0.00009, "9e-5", " 9e-5"},
        {-1.5e-7, "-1.5e-7", "-1.5e-7"},
        {1e15, "1e15", " 1e15"},
        {999999999999999.9, "1e15", " 1e15"},
        {2.5e20, "2.5e20", " 2.5e20"},
        {1e300, "1e300", " 1e300"},
        {100000, "100000", " 100000"},
        {-0.0, "0", " 0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatNumber(c.value), c.plain) << c.value;
        EXPECT_EQ(formatNumberLeadingBlank(c.value), c.blank) << c.value;
    }
}

// A value that is not finite writes as a single space in both forms.
TEST(FormatNumber, ShowsNothingForAValueThatIsNotFinite) {
    const double inf = std::numeric_limits<double>::infinity();
    for (double x : {inf, -inf, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(formatNumber(x), " ");
        EXPECT_EQ(formatNumberLeadingBlank(x), " ");
    }
}

// Every written text reads back as the number it shows, over the whole double range.
TEST(FormatNumber, ReadsBackAsTheSameNumber) {
    std::vector<double> values = {std::numeric_limits<double>::max(),
                                  -std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::min(),
                                  9.99999999999999e307,
                                  0.00009999999999999999,
                                  1e-5,
                                  123.456};
    // A fixed seed makes the 20000 values the same on every run.
    std::mt19937_64 bits(7);
    while (values.size() < 20000) {
        const std::uint64_t b = bits();
        double x;
        std::memcpy(&x, &b, sizeof x);
        // Random bit patterns cover every exponent; the infinities and NaNs among them are
        // dropped.
        if (std::isfinite(x)) values.push_back(x);
    }
    for (double x : values) {
        for (const std::string& text : {formatNumber(x), formatNumberLeadingBlank(x)}) {
            const double back = parseLeadingNumber(text);
            ASSERT_TRUE(std::isfinite(back)) << text;
            // Writing the read-back value must give the same text, so a shown number is stable
            // under repeated read and write.
            ASSERT_EQ(formatNumber(back), formatNumber(x)) << text;
            // Zero and subnormals are skipped for the relative error test, since a subnormal has
            // fewer than fifteen significant digits.
            if (x != 0 && std::fabs(x) >= std::numeric_limits<double>::min()) {
                ASSERT_LE(std::fabs(back - x) / std::fabs(x), 5e-15) << text;
            }
        }
    }
}

// Each round trip through fifteen-digit text trims the error of adding 0.1, so thirty steps land
// on exactly 3.
TEST(FormatNumber, RepeatedTenthsStayExact) {
    std::string text = "0";
    for (int i = 0; i < 30; ++i) text = formatNumber(parseLeadingNumber(text) + 0.1);
    EXPECT_EQ(text, "3");
    EXPECT_EQ(parseLeadingNumber(text), 3);
}

TEST(Rounding, FloorGoesTowardsMinusInfinity) {
    EXPECT_EQ(floorValue(2.7), 2);
    EXPECT_EQ(floorValue(2), 2);
    EXPECT_EQ(floorValue(-2.3), -3);
}

// The floor goes towards minus infinity, so -0.000001 becomes -0.00001.
TEST(Rounding, FloorToDecimals) {
    EXPECT_EQ(floorToDecimals(0.0693, 5), 0.0693);
    EXPECT_EQ(floorToDecimals(0.069312, 5), 0.06931);
    EXPECT_EQ(floorToDecimals(16.0000001, 2), 16);
    EXPECT_EQ(floorToDecimals(-0.000001, 5), -0.00001);
    // The scaled product would overflow; the value has no decimals left to drop.
    EXPECT_EQ(floorToDecimals(1e305, 5), 1e305);
}

// Half-up is applied to the product with 100 as a double: 1.005 * 100 falls just below 100.5 and
// gives 1, while 0.125 gives 0.13.
TEST(Rounding, RoundForDisplayIsHalfUpOnTheDoubleProduct) {
    const std::pair<double, double> cases[] = {
        {0.005, 0.01},      {2.345, 2.35}, {0.125, 0.13},  {1.005, 1},
        {16.666666, 16.67}, {0.004, 0},    {1e307, 1e307},
    };
    for (const auto& [x, expected] : cases) EXPECT_EQ(roundForDisplay(x), expected) << x;
}

// Ties go to the even integer, and results are clamped to -32768..32767, as 1e9 and -1e9 show. NaN
// gives 0.
TEST(Rounding, RoundHalfEven) {
    const std::pair<double, int> cases[] = {
        {0.5, 0},  {1.5, 2},   {2.5, 2},      {3.5, 4},     {62.5, 62},     {62.6, 63},
        {-0.5, 0}, {-1.5, -2}, {999.5, 1000}, {1e9, 32767}, {-1e9, -32768}, {32767.4, 32767},
    };
    for (const auto& [x, expected] : cases) EXPECT_EQ(roundHalfEven(x), expected) << x;
    EXPECT_EQ(roundHalfEven(std::numeric_limits<double>::quiet_NaN()), 0);
}

// A text shorter than the count comes back whole, and an empty text stays empty.
TEST(LastChars, TakesTheEndOrTheWholeText) {
    EXPECT_EQ(lastChars("10 nF", 2), "nF");
    EXPECT_EQ(lastChars("1 uF", 2), "uF");
    EXPECT_EQ(lastChars("F", 2), "F");
    EXPECT_EQ(lastChars(" .1", 2), ".1");
    EXPECT_EQ(lastChars("", 2), "");
}

}  // namespace
}  // namespace quorvel
