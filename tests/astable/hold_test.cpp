// "Hold Output" on a pick from the capacitor list, and "Smallest".
#include "astable/hold.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "app/form.h"
#include "design_fixture.h"
#include "model/number_text.h"
#include "tests/app/form_access.h"

namespace quorvel::astable {
namespace {

using testing_astable::AstableDesignPage;
using testing_astable::designOf;
using testing_astable::kStart;

// A pot is named by its list entry exactly as the list holds it, leading spaces included (" 10 M",
// "   1 M"), and its wiper position runs from 0 to 1000, so 1000 on "100 K" is 100 kilohms.
struct Pots {
    const char* raPot;
    int raWiper;
    const char* rbPot;
    int rbWiper;
};

// Each wiper is moved only after its own pot is picked, so the wiper position is read against the
// pot just chosen.
void setPots(Form& f, const Pots& p) {
    f.pick("Combo2", p.raPot);
    f.moveTo("Slider1", p.raWiper);
    f.pick("Combo3", p.rbPot);
    f.moveTo("Slider2", p.rbWiper);
}

// When held is true, Check1 stays ticked and Label27 is blank. When it is false, the box is
// unticked and Label27 reads "Unable To Hold".
struct HoldCase {
    const char* name;
    const char* supply;  // nullptr keeps 12 V
    Pots pots;
    const char* before;  // capacitor picked before the hold is ticked
    const char* picked;
    const char* design;
    bool held;
};

class AstableHoldOutput : public AstableDesignPage,
                          public ::testing::WithParamInterface<HoldCase> {};

// The capacitor named by before is picked while the box is still unticked, so the hold rescales
// from that capacitor. Label26 follows the new pick whether or not the hold succeeds.
TEST_P(AstableHoldOutput, RescalesBothResistorsOrUnticksAndSaysSo) {
    const HoldCase& c = GetParam();
    if (c.supply) f.pick("Combo12", c.supply);
    setPots(f, c.pots);
    f.pick("Combo1", c.before);
    f.click("Check1");
    f.pick("Combo1", c.picked);
    EXPECT_EQ(designOf(f), c.design);
    EXPECT_EQ(f.value("Check1"), c.held ? 1 : 0);
    EXPECT_EQ(f.text("Label27"), c.held ? " " : "Unable To Hold");
    EXPECT_EQ(f.text("Label26"), c.picked);
}

// The resistances scale by the old capacitor over the new one. In LargerCapacitor, 1 uF to 2.2 uF
// turns wiper 1000 into 1000 / 2.2 = 454.5, shown as 455, and wiper 500 into 227.3, shown as 227.
// In SmallerCapacitor the factor is 10, so 50 K becomes 500 K and moves to the "1 M" pot.
INSTANTIATE_TEST_SUITE_P(
    Cases, AstableHoldOutput,
    ::testing::Values(
        HoldCase{"LargerCapacitor",
                 nullptr,
                 {"100 K", 1000, "100 K", 500},
                 "1 uF",
                 "2.2 uF",
                 "2.2 uF | 100 K 455 | 100 K 227",
                 true},
        // Scaled to exactly the two minimums: the hold's limits are inclusive.
        HoldCase{"DownToBothMinimums",
                 nullptr,
                 {"100 K", 500, "100 K", 300},
                 "1 uF",
                 "10 uF",
                 "10 uF | 100 K 50 | 100 K 30",
                 true},
        HoldCase{"SmallerCapacitor",
                 nullptr,
                 {"100 K", 500, "100 K", 300},
                 "10 uF",
                 "1 uF",
                 "1 uF | 1 M 500 | 1 M 300",
                 true},
        // 2 megohms times ten leaves the pot: the new capacitor stays, the resistors too.
        HoldCase{"BeyondTenMegohms",
                 nullptr,
                 {" 10 M", 200, "100 K", 300},
                 "1 uF",
                 "0.1 uF",
                 "0.1 uF |  10 M 200 | 100 K 300",
                 false},
        // R Max takes no part in the hold.
        HoldCase{"AboveRMax",
                 "4.5",
                 {"   1 M", 700, "   1 M", 500},
                 "1 uF",
                 "0.1 uF",
                 "0.1 uF | 10 M 700 | 10 M 500",
                 true},
        HoldCase{"ShownRaBelowItsMinimum",
                 nullptr,
                 {"100 K", 40, "100 K", 300},
                 "1 uF",
                 "0.47 uF",
                 "0.47 uF | 100 K 85 | 100 K 638",
                 true},
        // The same capacitor again: 1001 kilohms on "2.2 M" moves to the nearest step.
        HoldCase{"SameCapacitor",
                 nullptr,
                 {"2.2 M", 455, "100 K", 300},
                 "1 uF",
                 "1 uF",
                 "1 uF | 10 M 100 | 100 K 300",
                 true}),
    [](const ::testing::TestParamInfo<HoldCase>& info) { return info.param.name; });

// The tolerance of 0.2 % covers rounding to whole wiper steps. The target 45.45 kilohms lands on
// wiper 455, about 0.1 % off.
TEST_F(AstableDesignPage, AHeldOutputKeepsItsTimesWithinTheWipersResolution) {
    setPots(f, {"100 K", 1000, "100 K", 500});
    const double on = parseLeadingNumber(f.text("Label1"));
    const double off = parseLeadingNumber(f.text("Label2"));
    f.click("Check1");
    f.pick("Combo1", "2.2 uF");
    EXPECT_NEAR(parseLeadingNumber(f.text("Label1")), on, on * 0.002);
    EXPECT_NEAR(parseLeadingNumber(f.text("Label2")), off, off * 0.002);
}

// The resistors stay at 2 M and 30 K. ON is 0.693 × 2.03 M × 0.1 uF = 0.140679, shown as 0.14067.
// OFF is 0.693 × 30 K × 0.1 uF = 0.002079, shown as 0.00207.
TEST_F(AstableDesignPage, AFailedHoldRecomputesTheTimesForThePickedCapacitor) {
    setPots(f, {" 10 M", 200, "100 K", 300});
    f.click("Check1");
    f.pick("Combo1", "0.1 uF");
    EXPECT_EQ(f.text("Label1"), "0.14067");
    EXPECT_EQ(f.text("Label2"), "0.00207");
}

// The factor comes from the typed 10 nF, not from the list's last pick: 1 uF over 10 nF is 100. So
// 10 M and 5 M become 100 K and 50 K on the "100 K" pot.
TEST_F(AstableDesignPage, TheHoldRescalesFromTheCapacitorShownBeforeThePick) {
    setPots(f, {" 10 M", 1000, " 10 M", 500});
    f.type("Combo1", "10 nF");
    f.click("Check1");
    f.pick("Combo1", "1 uF");
    EXPECT_EQ(designOf(f), "1 uF | 100 K 1000 | 100 K 500");
}

// The changed names are gathered in the order controlNames gives them, so the expected string
// depends on that order. Here 0.693 × 150 K × 10 nF gives 1.0395 ms.
TEST_F(AstableDesignPage, AnUntickedPickChangesOnlyTheCapacitorAndItsTimes) {
    setPots(f, {"100 K", 1000, "100 K", 500});
    std::map<std::string, std::string> before;
    for (const std::string& name : f.controlNames()) before[name] = f.text(name);
    f.pick("Combo1", "10 nF");
    std::string changed;
    for (const std::string& name : f.controlNames()) {
        if (f.text(name) != before[name]) changed += name + " ";
    }
    EXPECT_EQ(changed, "Combo1 Label1 Label2 Label26 ");
    EXPECT_EQ(f.text("Label1"), "1.0395");
}

// A previous text naming the same value in another unit: the placement changes no control and so
// runs no handler, yet the times must follow the capacitor now shown.
TEST_F(AstableDesignPage, AHoldThatChangesNoControlStillRecomputesTheTimes) {
    // From ON 2 s and OFF 1 s with 1 uF, Rb is 1 / (0.693 × 1 uF) = 1.443 M and Ra is the same.
    // Each lands on "10 M" at wiper 144.
    f.type("Text4", "2");
    f.type("Text5", "1");
    const std::string designedOn = f.text("Label1");
    ASSERT_EQ(designOf(f), "1 uF | 10 M 144 | 10 M 144");
    // The value 1000 nF is the same capacitance as 1 uF, so the hold's factor is 1 and no wiper
    // moves.
    f.type("Combo1", "1000 nF");
    ASSERT_NE(f.text("Label1"), designedOn);  // milliseconds now
    f.click("Check1");
    f.pick("Combo1", "1 uF");
    EXPECT_EQ(designOf(f), "1 uF | 10 M 144 | 10 M 144");
    EXPECT_EQ(f.text("Label1"), designedOn);
    EXPECT_EQ(f.value("Check1"), 1);
}

struct SmallestCase {
    const char* name;
    bool cmos;
    const char* supply;
    const char* design;
};

class AstableSmallest : public AstableDesignPage,
                        public ::testing::WithParamInterface<SmallestCase> {};

// Both wipers at 1000 on "100 K" give 200 K in all, which produces the 138.6 ms the assertion
// needs.
TEST_P(AstableSmallest, TakesTheSmallestCapacitorForTheShownTimes) {
    const SmallestCase& c = GetParam();
    if (c.supply) f.pick("Combo12", c.supply);
    if (c.cmos) f.click("cmos");
    setPots(f, {"100 K", 1000, "100 K", 1000});
    // Smallest works from the times the display shows, and they only appear after a tick.
    f.tick("Timer1");
    ASSERT_EQ(f.text("Label51") + " " + f.text("Label53"), "138.6 mS");
    // The box is ticked before Command2, and both the tick and a blank Label27 must survive the
    // capacitor that Smallest writes.
    f.click("Check1");  // the capacitor a design writes is never held
    f.click("Command2");
    EXPECT_EQ(designOf(f), c.design);
    EXPECT_EQ(f.value("Check1"), 1);
    EXPECT_EQ(f.text("Label27"), " ");
}

// The resistors must give 200 K × 1 uF / C in all, within R Max. With 22 nF that is 9.09 M, or 455
// on each "10 M" pot, whereas 10 nF would need 20 M, above 16. With 4.5 V, 47 nF needs 4.26 M,
// within 6.
INSTANTIATE_TEST_SUITE_P(
    RMax, AstableSmallest,
    ::testing::Values(SmallestCase{"Sixteen", false, nullptr, "22 nF | 10 M 455 | 10 M 455"},
                      // 10 megohms each and 20 in all are inclusive.
                      SmallestCase{"Twenty", true, nullptr, "10 nF | 10 M 1000 | 10 M 1000"},
                      SmallestCase{"Six", false, "4.5", "47 nF | 10 M 213 | 10 M 213"}),
    [](const ::testing::TestParamInfo<SmallestCase>& info) { return info.param.name; });

// With nothing shown, the click still blanks Label73.
TEST_F(AstableDesignPage, SmallestWithoutShownTimesOrWithEqualTimesChangesNothing) {
    windowOf(f).setText("Label73", "msg");
    f.click("Command2");  // nothing shown yet
    EXPECT_EQ(designOf(f), kStart);
    EXPECT_EQ(f.text("Label73"), " ");

    // Ra is 5 K and Rb is 10 M, so ON is 0.693 × 10.005 M × 1 uF and OFF is 0.693 × 10 M × 1 uF.
    // Both show 6.93 Secs, and Smallest leaves them.
    setPots(f, {"100 K", 50, " 10 M", 1000});
    f.tick("Timer1");
    ASSERT_EQ(f.text("Label51"), f.text("Label52"));  // 6.93 Secs each
    f.click("Command2");
    EXPECT_EQ(designOf(f), "1 uF | 100 K 50 |  10 M 1000");
}

}  // namespace
}  // namespace quorvel::astable
