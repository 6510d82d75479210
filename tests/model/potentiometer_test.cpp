/*
 * Tests the potentiometer model: pot value texts are parsed to kilohms and list values mapped to
 * pictures, a pot and wiper position give a timing resistance and a truncated shown resistance,
 * shown kilohms are formatted as text plus unit, and resistor minimums and maxima are checked. The
 * kPotValues list drives several tests, so each list entry is checked both ways and at every wiper
 * position.
 */
#include "model/potentiometer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

namespace quorvel {
namespace {

TEST(PotValue, ListTextsReadAsTheirKilohmsAndPicture) {
    for (const PotValue& pot : kPotValues) {
        // Each list text must parse back to its own kilohms, and those kilohms must lead back to
        // the entry's picture.
        EXPECT_EQ(parsePotValue(pot.text), pot.kilohms) << pot.text;
        EXPECT_EQ(potPictureFor(pot.kilohms), pot.pictureId) << pot.text;
    }
    // List texts keep their leading padding, so a lookup by text, such as the display tests
    // picking "   1 M", must use them as stored.
    EXPECT_EQ(kPotValues.front().text, "  47 K");
    EXPECT_EQ(kPotValues[4].text, "   1 M");
    EXPECT_EQ(kPotValues.back().text, " 10 M");
}

TEST(PotValue, TypedTextsReadByTheirNumberOnly) {
    // The unit letter is ignored: the numbers 1, 10, 2.2 and 4.7 come back multiplied by 1000
    // whatever follows, so "1 K" reads as 1000, while 2, 3, 5 and 47 stay as written; text with no
    // number, and any magnitude past 1e300, reads 0.
    const std::pair<std::string, double> cases[] = {
        {"47", 47},      {"47 K", 47},     {"3 M", 3},      {"5", 5},       {"1 K", 1000},
        {"10 K", 10000}, {"2.20 M", 2200}, {"2", 2},        {"2.", 2},      {"2.2", 2200},
        {"4.7", 4700},   {"1 M", 1000},    {"10 M", 10000}, {"-100", -100}, {"KM", 0},
        {"", 0},         {"1e300", 1e300}, {"1e301", 0},    {"-1e301", 0},  {"9e999", 0},
    };
    for (const auto& [text, kilohms] : cases) {
        EXPECT_EQ(parsePotValue(text), kilohms) << '"' << text << '"';
    }
}

TEST(PotPicture, OnlyTheEightListValuesHaveOne) {
    // Only exact list kilohms have a picture: 47.5 does not, and neither do 0, negatives or huge
    // values.
    for (double potK : {3.0, 2.0, 0.0, 47.5, -100.0, 1e300}) {
        EXPECT_FALSE(potPictureFor(potK).has_value()) << potK;
    }
}

TEST(Resistance, TimingResistanceIsExactMegohms) {
    // The result is in megohms, pot kilohms times wiper over a million: 100 at 500 gives 0.05.
    EXPECT_EQ(timingResistance(100, 500), 0.05);
    EXPECT_EQ(timingResistance(10000, 1000), 10);
    EXPECT_EQ(timingResistance(47, 0), 0);
}

TEST(Resistance, ShownResistanceExamples) {
    struct Case {
        double potK;
        int wiper;
        double shownK;
    };
    // Shown kilohms truncate pot * wiper / 1000 to a tenth, so 220 at 23 is 5.06 shown as 5; a 47
    // K pot under 10 kilohms keeps hundredths, so 47 at 106 is 4.982 shown as 4.98, while 47 at
    // 213 is 10.011 shown as 10.
    const Case cases[] = {
        {100, 49, 4.9},    {100, 50, 5},       {220, 23, 5},       {47, 64, 3},
        {47, 106, 4.98},   {47, 107, 5.02},    {47, 212, 9.96},    {47, 213, 10},
        {47, 1000, 47},    {1000, 1000, 1000}, {10000, 999, 9990}, {2200, 454, 998.8},
        {2200, 455, 1001}, {-100, 500, -50},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shownResistance(c.potK, c.wiper), c.shownK) << c.potK << " at " << c.wiper;
    }
}

// For the list values the shown figure is the plain truncation of pot * wiper / 1000, with no
// rounding artefact at any wiper position: checked against whole-number arithmetic.
TEST(Resistance, ShownResistanceTruncatesExactlyAtEveryWiper) {
    for (const PotValue& pot : kPotValues) {
        // The cast relies on every list value being whole kilohms, so the integer product is the
        // exact resistance in ohms.
        const auto potK = static_cast<std::int64_t>(pot.kilohms);
        for (int wiper = 0; wiper <= kWiperMax; ++wiper) {
            const std::int64_t ohms = potK * wiper;  // pot * wiper / 1000 kilohms
            // Integer division does the truncation to tenths: 2200 * 454 is 998800 ohms, 9988
            // tenths, 998.8.
            double expected = static_cast<double>(ohms / 100) / 10;
            // Under 10000 ohms a 47 K pot is cut to hundredths instead: 47 * 106 is 4982 ohms, 498
            // hundredths, 4.98.
            if (potK == 47 && ohms / 10 < 1000) expected = static_cast<double>(ohms / 10) / 100;
            ASSERT_EQ(shownResistance(pot.kilohms, wiper), expected) << potK << " at " << wiper;
        }
    }
}

TEST(Resistance, ShownResistanceTextAndUnit) {
    struct Case {
        double shownK;
        std::string text;
        std::string unit;
    };
    // From 1000 kilohms up the text is megohms truncated to hundredths with trailing zeros
    // dropped: 1565.1 gives 1.56 and 1001 gives "1".
    const Case cases[] = {
        {4.9, "4.9", "K"},     {999.9, "999.9", "K"}, {1000, "1", "M"}, {1001, "1", "M"},
        {1565.1, "1.56", "M"}, {9990, "9.99", "M"},   {0, "0", "K"},    {998.8, "998.8", "K"},
        {-50, "-50", "K"},     {4.98, "4.98", "K"},
    };
    for (const auto& c : cases) {
        const ShownResistanceText shown = formatShownResistance(c.shownK);
        EXPECT_EQ(shown.text, c.text) << c.shownK;
        EXPECT_EQ(shown.unit, c.unit) << c.shownK;
    }
}

TEST(ResistorLimits, DisplayTestIsInclusiveOnShownKilohms) {
    // The first argument must be at least 5 and the second at least 3, both inclusive; the
    // one-argument form tests only the 5.
    EXPECT_TRUE(meetsResistorMinimums(5, 3));
    EXPECT_FALSE(meetsResistorMinimums(4.9, 3));
    EXPECT_FALSE(meetsResistorMinimums(5, 2.99));
    EXPECT_TRUE(meetsResistorMinimums(100000, 100000));
    EXPECT_TRUE(meetsResistorMinimums(5));
    EXPECT_FALSE(meetsResistorMinimums(4.99));
}

TEST(ResistorLimits, AcceptanceIsStrictAtMinimumsAndInclusiveAtMaxima) {
    struct Case {
        double ra, rb, rMax;
        bool fits;
    };
    // In megohms: ra must exceed 0.005 and rb 0.003, each may be at most 10, and their sum at most
    // rMax, so a zero or negative rMax rejects everything.
    const Case astable[] = {
        {0.005, 1, 16, false}, {0.0051, 1, 16, true}, {1, 0.003, 16, false}, {1, 0.0031, 16, true},
        {10, 6, 16, true},     {10.01, 1, 16, false}, {1, 10.01, 30, false}, {8, 8, 16, true},
        {8, 8.01, 16, false},  {1, 1, 0, false},      {1, 1, -6.67, false},
    };
    for (const auto& c : astable) {
        EXPECT_EQ(fitsResistorLimits(c.ra, c.rb, c.rMax), c.fits) << c.ra << ' ' << c.rb;
    }
    // The one-resistor form keeps ra above 0.005 and at most both 10 and rMax.
    const Case monostable[] = {
        {0.005, 0, 16, false}, {0.0051, 0, 16, true}, {10, 0, 16, true},
        {10.01, 0, 20, false}, {6, 0, 6, true},       {6.01, 0, 6, false},
    };
    for (const auto& c : monostable) {
        EXPECT_EQ(fitsResistorLimits(c.ra, c.rMax), c.fits) << c.ra;
    }
}

}  // namespace
}  // namespace quorvel
