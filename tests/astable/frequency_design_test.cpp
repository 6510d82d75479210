// The design from a frequency and a duty cycle, typed into the real entry boxes.
#include "astable/frequency_design.h"

#include <gtest/gtest.h>

#include <string>

#include "app/form.h"
#include "astable/capacitor_fit.h"
#include "design_fixture.h"

namespace quorvel::astable {
namespace {

using testing_astable::AstableDesignPage;
using testing_astable::designOf;

using testing_astable::kStart;

struct FrequencyCase {
    const char* name;
    bool cmos;
    const char* supply;  // nullptr keeps 12 V
    const char* unit;
    const char* frequency;
    const char* duty;
    const char* design;
    const char* message;
    const char* frequencyBox;  // what Text6 holds afterwards
    const char* dutyBox;
};

class FrequencyDesign : public AstableDesignPage,
                        public ::testing::WithParamInterface<FrequencyCase> {};

TEST_P(FrequencyDesign, DesignsOrNamesTheReason) {
    const FrequencyCase& c = GetParam();
    if (c.supply) f.pick("Combo12", c.supply);
    if (c.cmos) f.click("cmos");
    f.pick("Combo7", c.unit);
    f.type("Text8", c.duty);
    f.type("Text6", c.frequency);
    EXPECT_EQ(designOf(f), c.design);
    EXPECT_EQ(f.text("Label73"), c.message);
    EXPECT_EQ(f.text("Text6"), c.frequencyBox);
    EXPECT_EQ(f.text("Text8"), c.dutyBox);
}

const std::string kTooLarge(kDutyCycleTooLarge);
const std::string kTooSmall(kDutyCycleTooSmall);

INSTANTIATE_TEST_SUITE_P(
    Cases, FrequencyDesign,
    ::testing::Values(
        // The capacitor in use needs Rb below its minimum: the search runs down from 470 uF.
        FrequencyCase{"OneKilohertz", false, nullptr, "KHz", "1", "51",
                      "4700 pF | 100 K 61 | 1 M 150", " ", "1", "51"},
        FrequencyCase{"CapacitorInUseFits", false, nullptr, "  Hz", "50", "75",
                      "1 uF | 100 K 144 | 100 K 72", " ", "50", "75"},
        FrequencyCase{"LeastDuty", false, nullptr, "  Hz", "50", "50.1",
                      "10 nF | 100 K 58 | 10 M 144", " ", "50", "50.1"},
        FrequencyCase{"MegahertzClampedToTheBipolarHighest", false, nullptr, "MHz", "6", "51",
                      "1 pF | 100 K 60 | 1 M 147", " ", "4.8", "51"},
        FrequencyCase{"KilohertzClampedToTheBipolarHighest", false, nullptr, "KHz", "4801", "51",
                      "1 pF | 100 K 60 | 1 M 147", " ", "4800", "51"},
        // Downward the largest capacitor that fits is taken, not 1 pF.
        FrequencyCase{"LargestFittingCapacitor", false, nullptr, "MHz", "4.8", "51.9",
                      "2.2 pF | 100 K 52 | 100 K 657", " ", "4.8", "51.9"},
        FrequencyCase{"CmosClampedToItsHighest", true, nullptr, "MHz", "12", "52",
                      "1 pF | 100 K 50 | 100 K 602", " ", "11.5", "52"},
        FrequencyCase{"DutyClampedTo99Point9", false, nullptr, "  Hz", "1", "99.95",
                      "0.47 uF | 10 M 306 | 100 K 31", " ", "1", "99.9"},
        // The highest duty and the highest frequencies are allowed as typed: only what lies
        // above them is written back.
        FrequencyCase{"DutyAtTheHighestKeptAsTyped", false, nullptr, "  Hz", "1", "99.90",
                      "0.47 uF | 10 M 306 | 100 K 31", " ", "1", "99.90"},
        FrequencyCase{"MegahertzAtTheHighestKeptAsTyped", false, nullptr, "MHz", "4.800", "51",
                      "1 pF | 100 K 60 | 1 M 147", " ", "4.800", "51"},
        FrequencyCase{"KilohertzAtTheHighestKeptAsTyped", false, nullptr, "KHz", "4800.", "51",
                      "1 pF | 100 K 60 | 1 M 147", " ", "4800.", "51"},
        FrequencyCase{"DutyTooSmallAtTheHighest", false, nullptr, "MHz", "4.8", "50.1", kStart,
                      kTooSmall.c_str(), "4.8", "50.1"},
        // 52 % leaves exactly 0.1 us OFF: the floor is inclusive.
        FrequencyCase{"OffTimeAtTheFloor", false, nullptr, "MHz", "4.8", "52", kStart,
                      kTooLarge.c_str(), "4.8", "52"},
        FrequencyCase{"OffTimeBelowTheFloor", false, nullptr, "MHz", "4.8", "53", kStart,
                      kTooLarge.c_str(), "4.8", "53"},
        FrequencyCase{"FailsOnRMaxAlone", false, "4.5", "  Hz", "0.05", "99.9", kStart,
                      "Voltage Too Low", "0.05", "99.9"},
        FrequencyCase{"CmosNeverLacksVoltageHere", true, "4.5", "  Hz", "0.05", "99.9",
                      "4.7 uF | 10 M 613 | 100 K 61", " ", "0.05", "99.9"},
        FrequencyCase{"DutyOf50", false, nullptr, "KHz", "1", "50", kStart, "Duty Cycle > 50%", "1",
                      "50"},
        // The duty is judged before the frequency: with no frequency yet it is still the duty
        // that is named.
        FrequencyCase{"DutyOf50BeforeAnyFrequency", false, nullptr, "  Hz", "", "50", kStart,
                      "Duty Cycle > 50%", "", "50"},
        FrequencyCase{"EmptyFrequency", false, nullptr, "  Hz", "", "60", kStart,
                      "Frequency >= 0.01Hz", "", "60"},
        FrequencyCase{"BelowTheLeastHertz", false, nullptr, "  Hz", "0.005", "60", kStart,
                      "Frequency >= 0.01Hz", "0.005", "60"},
        FrequencyCase{"LeastKilohertz", false, nullptr, "KHz", "0.0001", "51",
                      "1 uF | 1 M 289 | 10 M 707", " ", "0.0001", "51"},
        // The duty is clamped before the frequency is refused.
        FrequencyCase{"DutyClampedThenFrequencyRefused", false, nullptr, "  Hz", "", "100", kStart,
                      "Frequency >= 0.01Hz", "", "99.9"}),
    [](const ::testing::TestParamInfo<FrequencyCase>& info) { return info.param.name; });

TEST_F(AstableDesignPage, AUnitTypedIntoTheListCountsAsHertzAtTheNextDesign) {
    f.type("Combo7", "MHZ");  // typing into the list runs nothing
    EXPECT_EQ(f.text("Label73"), "");
    f.type("Text6", "6");
    EXPECT_EQ(f.text("Text6"), "6");  // hertz have no upper clamp
    Form hertz;
    hertz.load();
    hertz.type("Text6", "6");
    EXPECT_EQ(designOf(f), designOf(hertz));
}

TEST_F(AstableDesignPage, ATypedCapacitorThatFitsStaysAsTyped) {
    f.type("Combo1", "1.0 uF");
    f.type("Text8", "75");
    f.type("Text6", "50");
    EXPECT_EQ(designOf(f), "1.0 uF | 100 K 144 | 100 K 72");
}

TEST_F(AstableDesignPage, AFailedDesignLeavesThePageAsItWas) {
    f.type("Text6", "50");
    const std::string placed = designOf(f);
    f.type("Text8", "50");
    EXPECT_EQ(f.text("Label73"), "Duty Cycle > 50%");
    EXPECT_EQ(designOf(f), placed);
}

// A capacitor of 0 would divide by zero: the design names it instead and changes nothing.
TEST_F(AstableDesignPage, ACapacitorThatReadsAsZeroIsNamedAndNothingChanges) {
    for (const char* capacitor : {"0 uF", "none", ""}) {
        f.type("Combo1", capacitor);
        f.type("Text6", "");
        f.type("Text6", "50");
        EXPECT_EQ(f.text("Label73"), kPickACapacitor) << capacitor;
        EXPECT_EQ(designOf(f), std::string(capacitor) + " | 100 K 0 | 100 K 0") << capacitor;
    }
}

}  // namespace
}  // namespace quorvel::astable
