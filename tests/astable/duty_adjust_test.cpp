// The duty-cycle adjustment: a click on the invitation after a failed frequency design.
#include "astable/duty_adjust.h"

#include <gtest/gtest.h>

#include <string>

#include "app/form.h"
#include "astable/capacitor_fit.h"
#include "astable/frequency_design.h"
#include "design_fixture.h"
#include "tests/app/form_access.h"

namespace quorvel::astable {
namespace {

using testing_astable::AstableDesignPage;
using testing_astable::designOf;

struct AdjustCase {
    const char* name;
    bool cmos;
    const char* unit;
    const char* frequency;
    const char* duty;
    const char* invitation;  // what the failed design shows before the click
    const char* finalDuty;
    const char* design;  // nullptr: not checked
};

class DutyAdjustment : public AstableDesignPage,
                       public ::testing::WithParamInterface<AdjustCase> {};

TEST_P(DutyAdjustment, EndsAtTheNearestDutyThatFitsWithItsDesign) {
    const AdjustCase& c = GetParam();
    if (c.cmos) f.click("cmos");
    f.pick("Combo7", c.unit);
    f.type("Text8", c.duty);
    f.type("Text6", c.frequency);
    ASSERT_EQ(f.text("Label73"), c.invitation);
    f.click("Label73");
    EXPECT_EQ(f.text("Text8"), c.finalDuty);
    EXPECT_EQ(f.text("Label73"), " ");
    if (c.design) {
        EXPECT_EQ(designOf(f), c.design);
    }
}

const std::string kTooLarge(kDutyCycleTooLarge);
const std::string kTooSmall(kDutyCycleTooSmall);

INSTANTIATE_TEST_SUITE_P(
    Cases, DutyAdjustment,
    ::testing::Values(
        // Up: 51.1 fits, back to 50.1 and up in tenths.
        AdjustCase{"UpFromTheLeastDuty", false, "MHz", "4.8", "50.1", kTooSmall.c_str(), "50.9",
                   "1 pF | 100 K 54 | 1 M 148"},
        // Down: 52 is still at the floor, 51 fits with "1 pF", and 51.9 fits with that same
        // capacitor (typed directly from "1 uF" it takes "2.2 pF").
        AdjustCase{"DownFromAboveTheFloor", false, "MHz", "4.8", "53", kTooLarge.c_str(), "51.9",
                   "1 pF | 100 K 114 | 1 M 145"},
        // The longest: 48 whole steps down to 51.9, back to 52.8, then tenths down to 51.9.
        AdjustCase{"DownFromTheHighestDuty", false, "MHz", "4.8", "99.9", kTooLarge.c_str(), "51.9",
                   "2.2 pF | 100 K 52 | 100 K 657"},
        AdjustCase{"DownAtAHundredKilohertz", false, "KHz", "100", "99.5", kTooLarge.c_str(), "99",
                   "47 pF | 1 M 301 | 100 K 31"},
        AdjustCase{"CmosUp", true, "MHz", "11.5", "50.1", kTooSmall.c_str(), "52", nullptr},
        AdjustCase{"CmosDown", true, "MHz", "11.5", "56", kTooLarge.c_str(), "53.9", nullptr}),
    [](const ::testing::TestParamInfo<AdjustCase>& info) { return info.param.name; });

TEST_F(AstableDesignPage, ACapacitorTypedAfterTheFailureThatFitsIsAppliedAtOnce) {
    f.pick("Combo7", "MHz");
    f.type("Text8", "50.1");
    f.type("Text6", "4.8");
    f.type("Combo1", "0.1 pF");  // typing into the list leaves the invitation
    f.click("Label73");
    EXPECT_EQ(designOf(f), "0.1 pF | 100 K 60 | 10 M 150");
    EXPECT_EQ(f.text("Text8"), "50.1");
    EXPECT_EQ(f.text("Label73"), " ");
}

TEST_F(AstableDesignPage, AClickOnAnyOtherCaptionChangesNothing) {
    f.pick("Combo7", "MHz");
    f.type("Text6", "4.8");
    const std::string placed = designOf(f);
    for (const char* caption : {" ", "Voltage Too Low", "Duty Cycle > 50%", "Frequency >= 0.01Hz",
                                "Duty Cycle Too Small  Click Here To Adjust"}) {
        windowOf(f).setText("Label73", caption);
        f.click("Label73");
        EXPECT_EQ(f.text("Label73"), caption);
        EXPECT_EQ(f.text("Text8"), "51");
        EXPECT_EQ(designOf(f), placed);
    }
}

// Frequencies in hertz are not clamped, so some have no duty cycle in reach: the passes run out,
// the duty typed comes back and the invitation gives way to a message that invites no click.
TEST_F(AstableDesignPage, AnAdjustmentWithoutAFitGivesUpAndPutsTheDutyBack) {
    struct Case {
        const char* frequency;
        const char* duty;
    };
    // A span narrower than the whole step; no fit at all; every duty at the OFF floor.
    for (const Case& c : {Case{"4.9e6", "50.1"}, Case{"5e6", "50.1"}, Case{"9e99", "51"}}) {
        Form g;
        g.load();
        g.type("Text8", c.duty);
        g.type("Text6", c.frequency);
        const std::string invitation = g.text("Label73");
        ASSERT_TRUE(invitation == kDutyCycleTooSmall || invitation == kDutyCycleTooLarge)
            << c.frequency;
        g.click("Label73");
        EXPECT_EQ(g.text("Label73"), kUnableToAdjust) << c.frequency;
        EXPECT_EQ(g.text("Text8"), c.duty) << c.frequency;
        EXPECT_EQ(g.text("Text6"), c.frequency) << c.frequency;
        g.click("Label73");  // no further invitation
        EXPECT_EQ(g.text("Label73"), kUnableToAdjust) << c.frequency;
    }
}

TEST_F(AstableDesignPage, AnAdjustmentWithACapacitorOfZeroNamesItInstead) {
    f.pick("Combo7", "MHz");
    f.type("Text8", "50.1");
    f.type("Text6", "4.8");
    f.type("Combo1", "0 uF");
    f.click("Label73");
    EXPECT_EQ(f.text("Label73"), kPickACapacitor);
    EXPECT_EQ(designOf(f), "0 uF | 100 K 0 | 100 K 0");
}

}  // namespace
}  // namespace quorvel::astable
