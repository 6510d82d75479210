/*
 * Tests the supply model: a supply voltage text becomes the largest timing resistance in megohms
 * allowed for each IC variant, and that value becomes a caption which parseLeadingNumber must read
 * back unchanged. For the bipolar IC the value follows the supply at four thirds, cut down to
 * hundredths; for CMOS it is the constant kCmosRMax at any supply. The per-variant IC limit tables
 * are checked last.
 */
#include "model/supply.h"

#include <gtest/gtest.h>

#include <string>

#include "model/number_text.h"

namespace quorvel {
namespace {

// One supply text with its expected R Max and caption; non-negative captions start with a space,
// negative ones do not.
struct RMaxCase {
    std::string_view supply;
    double rMax;
    std::string caption;
};

// Every supply of the list. 13.2 V and 13.8 V come out whole only with the single-precision
// third; a double third would give 17.59 and 18.39.
TEST(RMax, EverySupplyOfTheList) {
    const RMaxCase cases[] = {
        {"4.5", 6, " 6"},        {"4.8", 6.4, " 6.4"},    {"5", 6.66, " 6.66"},
        {"6", 8, " 8"},          {"7.2", 9.6, " 9.6"},    {"7.5", 10, " 10"},
        {"8.4", 11.2, " 11.2"},  {"9", 12, " 12"},        {"9.6", 12.8, " 12.8"},
        {"10", 13.33, " 13.33"}, {"10.5", 14, " 14"},     {"10.8", 14.4, " 14.4"},
        {"12", 16, " 16"},       {"13.2", 17.6, " 17.6"}, {"13.5", 18, " 18"},
        {"13.8", 18.4, " 18.4"}, {"14.4", 19.2, " 19.2"}, {"15", 20, " 20"},
    };
    // The cases must follow kSupplyVoltages one to one and in order.
    ASSERT_EQ(std::size(cases), kSupplyVoltages.size());
    for (std::size_t i = 0; i < kSupplyVoltages.size(); ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(kSupplyVoltages[i], c.supply);
        const double rMax = computeRMax(c.supply, IcVariant::Bipolar);
        // Four thirds of the supply cut down to hundredths: 12 V gives 16 and 5 V gives 6.66.
        EXPECT_EQ(rMax, c.rMax) << c.supply;
        EXPECT_EQ(formatRMax(rMax, IcVariant::Bipolar), c.caption) << c.supply;
        // The caption must read back as the exact value, so its digits lose nothing.
        EXPECT_EQ(parseLeadingNumber(formatRMax(rMax, IcVariant::Bipolar)), rMax) << c.supply;
        EXPECT_EQ(computeRMax(c.supply, IcVariant::Cmos), kCmosRMax) << c.supply;
    }
}

TEST(RMax, CmosCaptionCarriesAPlusAndReadsBack) {
    const std::string caption = formatRMax(computeRMax("4.5", IcVariant::Cmos), IcVariant::Cmos);
    // The plus marks the fixed CMOS value, and reading the caption stops before it.
    EXPECT_EQ(caption, " 20+");
    EXPECT_EQ(parseLeadingNumber(caption), 20);
}

TEST(RMax, TypedSupplies) {
    // Text after the number is ignored, text with no number gives 0, and -5 V rounds down to -6.67
    // rather than toward zero.
    const RMaxCase cases[] = {
        {"12 V", 16, " 16"},
        {"abc", 0, " 0"},
        {"", 0, " 0"},
        {"-5", -6.67, "-6.67"},
        // Beyond what the rule can compute: no resistance is allowed, and nothing infinite shows.
        {"1e307", 0, " 0"},
        {"-1e307", 0, " 0"},
        {"9e999", 0, " 0"},
    };
    for (const auto& c : cases) {
        const double rMax = computeRMax(c.supply, IcVariant::Bipolar);
        EXPECT_EQ(rMax, c.rMax) << c.supply;
        EXPECT_EQ(formatRMax(rMax, IcVariant::Bipolar), c.caption) << c.supply;
    }
}

TEST(IcLimits, PerVariant) {
    // Each minimum duration is the same time given in nanoseconds, microseconds and seconds.
    EXPECT_EQ(kIcLimits[IcVariant::Bipolar].minDurationNs, 100);
    EXPECT_EQ(kIcLimits[IcVariant::Cmos].minDurationNs, 40);
    EXPECT_EQ(kIcLimits[IcVariant::Bipolar].minDurationUs, 0.1);
    EXPECT_EQ(kIcLimits[IcVariant::Cmos].minDurationUs, 0.04);
    EXPECT_EQ(kIcLimits[IcVariant::Bipolar].minDurationSeconds, 1e-7);
    EXPECT_EQ(kIcLimits[IcVariant::Cmos].minDurationSeconds, 4e-8);
    EXPECT_EQ(kIcLimits[IcVariant::Bipolar].maxFrequencyMhz, 4.8);
    EXPECT_EQ(kIcLimits[IcVariant::Cmos].maxFrequencyKhz, 11500);
    EXPECT_EQ(kResetDutyText[IcVariant::Bipolar], "51");
    EXPECT_EQ(kResetDutyText[IcVariant::Cmos], "52");
}

}  // namespace
}  // namespace quorvel
