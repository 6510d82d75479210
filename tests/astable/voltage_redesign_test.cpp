// The Voltage page runs the ON and OFF times design again while it failed for want of voltage.
#include <gtest/gtest.h>

#include <string>

#include "app/form.h"
#include "design_fixture.h"
#include "tests/app/form_access.h"

namespace quorvel::astable {
namespace {

using testing_astable::AstableDesignPage;
using testing_astable::designOf;
using testing_astable::kStart;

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
    EXPECT_EQ(designOf(f), kStart);
}

TEST_F(AstableDesignPage, AnyOtherMessageIsClearedWithoutARun) {
    f.type("Text4", "1000");
    f.pick("Combo10", "mS");
    f.type("Text5", "1");
    ASSERT_EQ(f.text("Label69"), "ON Time Too Large");
    f.type("Text5", "2");  // not designed yet: the supply pick must not run it
    windowOf(f).setText("Label69", "ON Time Too Large");
    f.pick("Combo12", "15");
    EXPECT_EQ(f.text("Label69"), " ");
    EXPECT_EQ(designOf(f), kStart);
}

// Times that passed the CMOS minimums are tested again against the bipolar ones, and every
// minimum the run finds broken, the empty box included, is named in the bipolar words.
TEST(AstableVoltageRedesign, TheRunAfterAChangeTestsTheBipolarShortestTime) {
    struct Case {
        const char* unit;
        const char* on;
        const char* off;
        const char* message;
    };
    for (const Case& c : {Case{"uS", "0.05", "0.04", "ON Time > 0.1 uS"},
                          Case{"uS", "0.2", "0.05", "OFF Time >= 0.1 uS"},
                          Case{"Secs", "", "2", "ON Time > 0.1 uS"}}) {
        Form f;
        f.load();
        f.click("cmos");
        f.pick("Combo9", c.unit);
        f.pick("Combo10", c.unit);
        f.type("Text4", c.on);
        f.type("Text5", c.off);
        windowOf(f).setText("Label69", "Voltage Too Low");
        f.pick("Combo12", "12");
        EXPECT_EQ(f.text("Label69"), c.message) << c.on << " " << c.off;
    }
}

}  // namespace
}  // namespace quorvel::astable
