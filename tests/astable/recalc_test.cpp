// The Astable page's recalculation, driven as a person drives the page.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/form.h"
#include "astable/times.h"
#include "model/potentiometer.h"
#include "tests/app/form_access.h"

namespace quorvel::astable {
namespace {

struct TimesCase {
    double potA;
    int wiperA;
    double potB;
    int wiperB;
    const char* capacitor;
    double on;
    double off;
};

// ON follows the sum of both shown resistances and OFF follows the second alone. In row two, 6.5 +
// 3.5 = 10 gives an ON time a hair under 0.00693, floored to 0.00692, and 3.5 gives 0.0024255,
// floored to 0.00242. A capacitor text with no leading number ("Combo1") reads as 0, so both times
// are 0.
TEST(AstableTimes, SumFactorCapacitorThenFloorToFiveDecimals) {
    const TimesCase cases[] = {
        // The exact ON time is 0.00693; the product lands just below it and the floor drops a unit.
        {100, 35, 100, 65, "1 uF", 0.00692, 0.0045},
        {100, 65, 100, 35, "1 uF", 0.00692, 0.00242},
        {100, 50, 100, 30, "1 uF", 0.00554, 0.00207},
        {100, 1000, 100, 1000, "1 uF", 0.1386, 0.0693},
        // The capacitor's bare number: nanofarads give milliseconds.
        {100, 1000, 100, 1000, "10 nF", 1.386, 0.693},
        {10000, 1000, 10000, 1000, "470 uF", 6514.2, 3257.1},
        {100, 1000, 100, 1000, "Combo1", 0, 0},
    };
    for (const TimesCase& c : cases) {
        const AstableTimes t = astableTimes(c.potA, c.wiperA, c.potB, c.wiperB, c.capacitor);
        // EXPECT_EQ compares doubles exactly, so the five-decimal floor must produce the very
        // double the literal spells.
        EXPECT_EQ(t.on, c.on) << c.wiperA << " " << c.wiperB << " " << c.capacitor;
        EXPECT_EQ(t.off, c.off) << c.wiperA << " " << c.wiperB << " " << c.capacitor;
    }
}

// With a pot a tenth of kPotValueLimit, each of these capacitor texts must give 0 for both times
// rather than an infinite or out-of-range product.
TEST(AstableTimes, ACapacitorNumberBeyondTheDoubleRangeCountsAsNoNumber) {
    const double hugePot = kPotValueLimit / 10;
    for (const char* capacitor : {"1e300 uF", "-1e300 uF", "1e10"}) {
        const AstableTimes t = astableTimes(hugePot, 1000, 100, 1000, capacitor);
        EXPECT_EQ(t.on, 0) << capacitor;
        EXPECT_EQ(t.off, 0) << capacitor;
    }
}

// Each test gets a freshly loaded Form. setLines writes the three message lines straight into the
// window, bypassing every handler, so a later blank line can only come from the handler under
// test. lines() joins them in the order Label73|Label69|Label27.
struct AstablePage : ::testing::Test {
    AstablePage() { f.load(); }
    void setLines(const char* text) {
        for (const char* line : {"Label73", "Label69", "Label27"}) windowOf(f).setText(line, text);
    }
    std::string lines() const {
        return f.text("Label73") + "|" + f.text("Label69") + "|" + f.text("Label27");
    }
    Form f;
};

// Both minimum warnings are up at load because the zero boxes show no resistance yet. Times stay
// blank, and the capacitor record starts at "1 uF".
TEST_F(AstablePage, LoadLeavesBothWarningsZeroBoxesAndNoTimes) {
    EXPECT_EQ(f.text("Label44"), "Ra >= 5K");
    EXPECT_EQ(f.text("Label45"), "Rb >= 3K");
    EXPECT_EQ(f.text("Text1"), "0");
    EXPECT_EQ(f.text("Text2"), "0");
    EXPECT_EQ(f.text("Label16"), "K");
    EXPECT_EQ(f.text("Label17"), "K");
    EXPECT_EQ(f.text("Label1"), " ");
    EXPECT_EQ(f.text("Label2"), " ");
    EXPECT_EQ(f.text("Label26"), "1 uF");
    EXPECT_EQ(f.text("Label27"), " ");
    EXPECT_EQ(f.picture("Image1"), 100);
    EXPECT_EQ(f.picture("Image2"), 100);
}

// The sliders stay where the previous row left them, and both are moved in every row. Wipers are
// in tenths of a kilohm on the loaded 100 K pots: 50 shows 5 K and meets "Ra >= 5K" exactly, while
// 29 shows 2.9 K and raises "Rb >= 3K". Whenever either warning stands, both times are blank.
TEST_F(AstablePage, TimesAreStoredOnlyWhileBothShownResistancesMeetTheirMinimums) {
    struct Case {
        int ra;
        int rb;
        const char* on;
        const char* off;
        const char* raWarning;
        const char* rbWarning;
    };
    const Case cases[] = {
        {65, 35, "0.00692", "0.00242", " ", " "},
        {35, 65, " ", " ", "Ra >= 5K", " "},       // shown Ra 3.5 K
        {50, 30, "0.00554", "0.00207", " ", " "},  // both minimums met exactly
        {49, 30, " ", " ", "Ra >= 5K", " "},
        {50, 29, " ", " ", " ", "Rb >= 3K"},
        {1000, 1000, "0.1386", "0.0693", " ", " "},
    };
    for (const Case& c : cases) {
        f.moveTo("Slider1", c.ra);
        f.moveTo("Slider2", c.rb);
        EXPECT_EQ(f.text("Label1"), c.on) << c.ra << " " << c.rb;
        EXPECT_EQ(f.text("Label2"), c.off) << c.ra << " " << c.rb;
        EXPECT_EQ(f.text("Label44"), c.raWarning) << c.ra << " " << c.rb;
        EXPECT_EQ(f.text("Label45"), c.rbWarning) << c.ra << " " << c.rb;
    }
}

// At 1000 K and above the box switches to megohms: 2.2 M at wiper 454 is 998.8 K, and at 455 it is
// 1001 K, shown as "1" M. Below that it shows kilohms, for example 47 K at 106 gives 4.982, shown
// as 4.98.
TEST_F(AstablePage, TheBoxFollowsTheWiperInKilohmsOrMegohms) {
    struct Case {
        const char* pot;
        int wiper;
        const char* box;
        const char* unit;
    };
    const Case cases[] = {
        {"   1 M", 1000, "1", "M"}, {"   1 M", 999, "999", "K"},  {"2.2 M", 454, "998.8", "K"},
        {"2.2 M", 455, "1", "M"},   {"  47 K", 106, "4.98", "K"}, {" 10 M", 999, "9.99", "M"},
    };
    for (const Case& c : cases) {
        f.pick("Combo2", c.pot);
        // The scroll alone must already update the box, its copy in Label14 and the unit.
        f.scroll("Slider1", c.wiper);  // a drag recalculates on every scroll event
        EXPECT_EQ(f.text("Text1"), c.box) << c.pot << " at " << c.wiper;
        EXPECT_EQ(f.text("Label14"), c.box) << c.pot << " at " << c.wiper;
        EXPECT_EQ(f.text("Label16"), c.unit) << c.pot << " at " << c.wiper;
        // The change event follows each scroll, as when a drag ends, so the next row starts from a
        // committed position.
        f.moveTo("Slider1", c.wiper);
    }
}

// Moving Slider2 rewrites only Text2 (wiper 400 on 100 K is 40 K). The text typed into Text1
// survives, and Ra at wiper 200 is 20 K, so no Ra warning is shown.
TEST_F(AstablePage, OnlyTheMovedSideIsShownAgain) {
    f.moveTo("Slider1", 200);
    windowOf(f).setText("Text1", "typed");
    f.moveTo("Slider2", 400);
    EXPECT_EQ(f.text("Text2"), "40");
    EXPECT_EQ(f.text("Text1"), "typed");
    EXPECT_EQ(f.text("Label44"), " ");
}

// A slider move, a list pick and the check box each blank all three lines. Typing into Combo3 or
// Combo1 blanks only Label27, yet a typed "470 K" still swaps Image2's picture.
TEST_F(AstablePage, WhichMessageLinesEachHandlerClears) {
    setLines("msg");
    f.moveTo("Slider1", 300);
    EXPECT_EQ(lines(), " | | ");

    setLines("msg");
    f.type("Combo3", "470 K");  // an edit clears the hold line only
    EXPECT_EQ(lines(), "msg|msg| ");
    EXPECT_EQ(f.picture("Image2"), 470);

    // The 100 K pick comes before setLines, so only the 470 K pick's clearing is measured, and
    // that pick is a real change from the list's current text.
    f.pick("Combo3", "100 K");
    setLines("msg");
    f.pick("Combo3", "470 K");
    EXPECT_EQ(lines(), " | | ");
    EXPECT_EQ(f.picture("Image2"), 470);

    setLines("msg");
    f.type("Combo1", "10 nF");
    EXPECT_EQ(lines(), "msg|msg| ");

    setLines("msg");
    f.click("Check1");
    EXPECT_EQ(lines(), " | | ");
    EXPECT_EQ(f.value("Check1"), 1);
}

// Slider2 at 1000 keeps Rb well above its minimum, so the Ra warning comes from the typed pot
// alone. "3 M" is not a list entry, so Image1 keeps picture 100. The box reads 3 M at full travel,
// yet the Ra warning stays and the ON time stays blank.
TEST_F(AstablePage, ATypedPotOutsideTheListKeepsThePictureAndCanNeverMeetTheMinimum) {
    f.moveTo("Slider2", 1000);
    f.type("Combo2", "3 M");
    f.moveTo("Slider1", 1000);
    EXPECT_EQ(f.picture("Image1"), 100);
    EXPECT_EQ(f.text("Text1"), "3");
    EXPECT_EQ(f.text("Label44"), "Ra >= 5K");
    EXPECT_EQ(f.text("Label1"), " ");
}

// The times use the capacitor's bare number: 10 with both resistances at 100 K gives 1.386 and
// 0.693. Label26 keeps the typed text, while the resistance box is left as it was.
TEST_F(AstablePage, ACapacitorEditRecomputesTheTimesAndRecordsTheText) {
    f.moveTo("Slider1", 1000);
    f.moveTo("Slider2", 1000);
    windowOf(f).setText("Text1", "kept");
    f.type("Combo1", "10 nF");
    EXPECT_EQ(f.text("Label1"), "1.386");
    EXPECT_EQ(f.text("Label2"), "0.693");
    EXPECT_EQ(f.text("Label26"), "10 nF");
    EXPECT_EQ(f.text("Text1"), "kept");
}

// Two clicks return Check1 to 0, and the stored ON time is unchanged.
TEST_F(AstablePage, ATickingHoldBoxChangesNoTimes) {
    f.moveTo("Slider1", 1000);
    f.moveTo("Slider2", 1000);
    f.click("Check1");
    f.click("Check1");
    EXPECT_EQ(f.text("Label1"), "0.1386");
    EXPECT_EQ(f.value("Check1"), 0);
}

// Each combination of huge pot and capacitor text gets ten timer ticks before every control is
// searched for text that would spell infinity or not-a-number.
TEST_F(AstablePage, NumbersBeyondTheDoubleRangeReachNoControlAsInfOrNan) {
    f.moveTo("Slider1", 1000);
    f.moveTo("Slider2", 1000);
    for (const char* pot : {"1e301", "9e299 K"}) {
        f.type("Combo2", pot);
        for (const char* capacitor : {"1e300 uF", "1e10 uF", "-1e300"}) {
            f.type("Combo1", capacitor);
            for (int i = 0; i < 10; ++i) f.tick("Timer1");
            for (const std::string& name : f.controlNames()) {
                // Captions of the Help page hold words such as "information"; numbers are short.
                const std::string text = f.text(name);
                // Any text longer than 16 characters is a caption, not a number, and is skipped.
                if (text.size() > 16) continue;
                EXPECT_EQ(text.find("inf"), std::string::npos) << name << ": " << text;
                EXPECT_EQ(text.find("nan"), std::string::npos) << name << ": " << text;
            }
            // The bar's level must stay finite as well, and Label51 must stay blank.
            EXPECT_TRUE(std::isfinite(f.level("Bar1")));
            EXPECT_EQ(f.text("Label51"), " ") << pot << " " << capacitor;
        }
    }
}

}  // namespace
}  // namespace quorvel::astable
