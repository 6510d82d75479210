// The Voltage page runs the ON and OFF times design again while it failed for want of voltage.
#include <gtest/gtest.h>

#include <string>

#include "app/form.h"
#include "design_fixture.h"

namespace quorvel {
namespace {

using testing_astable::AstableDesignPage;
using testing_astable::designOf;

TEST_F(AstableDesignPage, ToggleToCmosBuildsWhatTheLowSupplyCouldNot) {
    f.pick("Combo12", "4.5");
    f.type("Text4", "6510");
    f.type("Text5", "3255");
    ASSERT_EQ(f.text("Label69"), "Voltage Too Low");
    f.click("cmos");
    EXPECT_EQ(designOf(f), "470 uF | 10 M 999 | 10 M 999");
    EXPECT_EQ(f.text("Label69"), " ");
    EXPECT_EQ(f.text("Text6"), " ");
    EXPECT_EQ(f.text("Text8"), "52");
    EXPECT_EQ(f.text("Label73"), " ");
}

TEST_F(AstableDesignPage, ASupplyThatIsStillTooLowSaysSoAgain) {
    f.pick("Combo12", "4.5");
    f.type("Text4", "6510");
    f.type("Text5", "3255");
    f.pick("Combo12", "12");
    EXPECT_EQ(f.text("Label69"), "Voltage Too Low");
    EXPECT_EQ(designOf(f), "1 uF | 100 K 0 | 100 K 0");
}

TEST_F(AstableDesignPage, AnyOtherMessageIsClearedWithoutARun) {
    f.type("Text4", "1000");
    f.pick("Combo10", "mS");
    f.type("Text5", "1");
    ASSERT_EQ(f.text("Label69"), "ON Time Too Large");
    f.type("Text5", "2");  // not designed yet: the supply pick must not run it
    f.window().setText("Label69", "ON Time Too Large");
    f.pick("Combo12", "15");
    EXPECT_EQ(f.text("Label69"), " ");
    EXPECT_EQ(designOf(f), "1 uF | 100 K 0 | 100 K 0");
}

TEST_F(AstableDesignPage, TheRunAfterAChangeTestsTheBipolarShortestTime) {
    f.click("cmos");
    f.pick("Combo9", "uS");
    f.pick("Combo10", "uS");
    f.type("Text4", "0.05");
    f.type("Text5", "0.04");
    ASSERT_EQ(f.text("Label69"), " ");
    f.window().setText("Label69", "Voltage Too Low");
    f.pick("Combo12", "12");
    EXPECT_EQ(f.text("Label69"), "ON Time > 0.1 uS");
}

}  // namespace
}  // namespace quorvel
