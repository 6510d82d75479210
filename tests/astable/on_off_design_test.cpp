// The design from ON and OFF times, typed into the real entry boxes.
#include "astable/on_off_design.h"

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

// The message is read from Label69, and onBox and offBox are read back from Text4 and Text5.
struct OnOffCase {
    const char* name;
    bool cmos;
    const char* supply;     // nullptr keeps 12 V
    const char* capacitor;  // picked first; nullptr keeps "1 uF"
    const char* on;
    const char* onUnit;
    const char* off;
    const char* offUnit;
    const char* design;
    const char* message;
    const char* onBox;  // what Text4 and Text5 hold afterwards
    const char* offBox;
};

class OnOffDesign : public AstableDesignPage, public ::testing::WithParamInterface<OnOffCase> {};

// Both units are picked before any time is typed. Typing Text4 already runs a design, so the
// design and message checked are those left by typing Text5.
TEST_P(OnOffDesign, DesignsOrNamesTheReason) {
    const OnOffCase& c = GetParam();
    if (c.supply) f.pick("Combo12", c.supply);
    if (c.cmos) f.click("cmos");
    if (c.capacitor) f.pick("Combo1", c.capacitor);
    f.pick("Combo9", c.onUnit);
    f.pick("Combo10", c.offUnit);
    f.type("Text4", c.on);
    f.type("Text5", c.off);
    EXPECT_EQ(designOf(f), c.design);
    EXPECT_EQ(f.text("Label69"), c.message);
    EXPECT_EQ(f.text("Text4"), c.onBox);
    EXPECT_EQ(f.text("Text5"), c.offBox);
}

// Rb is OFF / (0.693 C) and Ra is (ON − OFF) / (0.693 C). In Milliseconds, 5 ms with 1 uF gives
// 7.2 K each, so wiper 72 on "100 K". In MinutesAgainstSeconds, 60 s and 59 s with 10 uF give Rb
// 8.51 M, so "10 M" 851, and Ra 144 K, so "1 M" 144.
INSTANTIATE_TEST_SUITE_P(
    Cases, OnOffDesign,
    ::testing::Values(
        OnOffCase{"CapacitorInUseFits", false, nullptr, nullptr, "2", "Secs", "1", "Secs",
                  "1 uF | 10 M 144 | 10 M 144", " ", "2", "1"},
        OnOffCase{"Milliseconds", false, nullptr, nullptr, "10", "mS", "5", "mS",
                  "1 uF | 100 K 72 | 100 K 72", " ", "10", "5"},
        // Rb would be below its minimum: the search descends.
        OnOffCase{"MicrosecondsSearchDown", false, nullptr, nullptr, "1", "uS", "0.5", "uS",
                  "100 pF | 100 K 72 | 100 K 72", " ", "1", "0.5"},
        // Both resistors above their minimums with 1 pF: the search ascends.
        OnOffCase{"SearchUpFromOnePicofarad", false, nullptr, "1 pF", "2", "Secs", "1", "Secs",
                  "0.22 uF | 10 M 656 | 10 M 656", " ", "2", "1"},
        OnOffCase{"LongestTimesLackVoltage", false, nullptr, nullptr, "6510", "Secs", "3255",
                  "Secs", kStart, "Voltage Too Low", "6510", "3255"},
        OnOffCase{"LongestTimesWithCmos", true, nullptr, nullptr, "6510", "Secs", "3255", "Secs",
                  "470 uF | 10 M 999 | 10 M 999", " ", "6510", "3255"},
        OnOffCase{"RaBelowItsMinimum", false, nullptr, nullptr, "2001", "Secs", "2000", "Secs",
                  kStart, "ON Time Too Small", "2001", "2000"},
        // Failing on the Ra minimum and R Max together sets no mark.
        OnOffCase{"RaBelowItsMinimumAndAboveRMax", false, "4.5", nullptr, "2001", "Secs", "2000",
                  "Secs", kStart, "ON Time Too Large", "2001", "2000"},
        OnOffCase{"OnTooLongForAnyCapacitor", false, nullptr, nullptr, "1000", "Secs", "1", "mS",
                  kStart, "ON Time Too Large", "1000", "1"},
        // Too long for any resistor a double can hold, even with the smallest capacitor.
        OnOffCase{"OnBeyondTheDoubleRange", false, nullptr, "1 pF", "1e308", "mS", "1", "Secs",
                  "1 pF | 100 K 0 | 100 K 0", "ON Time Too Large", "1e308", "1"},
        OnOffCase{"OnClampedInSeconds", false, nullptr, nullptr, "7000", "Secs", "1", "Secs",
                  kStart, "ON Time Too Large", "6510", "1"},
        OnOffCase{"BothClampedInMinutes", false, nullptr, nullptr, "200", "Mins", "60", "Mins",
                  kStart, "Voltage Too Low", "108.5", "54.25"},
        // The clamps wait for both times to pass the minimum tests.
        OnOffCase{"NoClampWhileOffIsEmpty", false, nullptr, nullptr, "7000", "Secs", "", "Secs",
                  kStart, "OFF Time >= 0.1 uS", "7000", ""},
        OnOffCase{"EqualTimesRefused", false, nullptr, nullptr, "2", "Secs", "2", "Secs", kStart,
                  "ON Time > OFF Time", "2", "2"},
        OnOffCase{"OnAtTheBipolarShortest", false, nullptr, nullptr, "0.1", "uS", "0.05", "uS",
                  kStart, "ON Time > 0.1 uS", "0.1", "0.05"},
        OnOffCase{"OffAtTheBipolarShortest", false, nullptr, nullptr, "0.2", "uS", "0.1", "uS",
                  "22 pF | 100 K 66 | 100 K 66", " ", "0.2", "0.1"},
        OnOffCase{"OnAtTheCmosShortest", true, nullptr, nullptr, "0.04", "uS", "0.02", "uS", kStart,
                  "ON Time > 0.04 uS", "0.04", "0.02"},
        OnOffCase{"OffBelowTheCmosShortest", true, nullptr, nullptr, "0.2", "uS", "0.03", "uS",
                  kStart, "OFF Time >= 0.04 uS", "0.2", "0.03"},
        // The microsecond tests come before the test for an empty box.
        OnOffCase{"EmptyOnBoxOffInMicroseconds", false, nullptr, nullptr, "", "Secs", "0.05", "uS",
                  kStart, "OFF Time >= 0.1 uS", "", "0.05"},
        OnOffCase{"EmptyOnBoxCmos", true, nullptr, nullptr, "", "Secs", "3", "Secs", kStart,
                  "ON Time > 0.04 uS", "", "3"},
        OnOffCase{"MinutesAgainstSeconds", false, nullptr, nullptr, "1", "Mins", "59", "Secs",
                  "10 uF | 1 M 144 | 10 M 851", " ", "1", "59"}),
    [](const ::testing::TestParamInfo<OnOffCase>& info) { return info.param.name; });

// The CMOS OFF floor is inclusive: 0.04 uS passes here. An ON time of 0.04 uS is refused with "ON
// Time > 0.04 uS".
TEST_F(AstableDesignPage, CmosAcceptsAnOffTimeAtItsShortest) {
    f.click("cmos");
    f.pick("Combo9", "uS");
    f.pick("Combo10", "uS");
    f.type("Text4", "0.2");
    f.type("Text5", "0.04");
    EXPECT_EQ(f.text("Label69"), " ");
    EXPECT_NE(designOf(f), kStart);
}

// "secs" typed in lower case does not match "Secs", so 9000 is not written back as 6510. It is
// still refused as too long.
TEST_F(AstableDesignPage, OnlyTheExactUnitTextsAreClamped) {
    f.type("Combo9", "secs");  // typing into the list runs nothing
    f.type("Text4", "9000");
    f.type("Text5", "1");
    EXPECT_EQ(f.text("Text4"), "9000");
    EXPECT_EQ(f.text("Label69"), "ON Time Too Large");
}

// Typing ON alone runs a design against the empty OFF box, so the OFF floor is named first. Typing
// an equal OFF then names the order of the two times.
TEST_F(AstableDesignPage, TypingTheOnTimeAloneAsksForTheOffTime) {
    f.type("Text4", "2");
    EXPECT_EQ(f.text("Label69"), "OFF Time >= 0.1 uS");
    f.type("Text5", "2");
    EXPECT_EQ(f.text("Label69"), "ON Time > OFF Time");
}

// The first click restores the same design. After Slider1 moves, the click puts the designed wiper
// back and blanks the message.
TEST_F(AstableDesignPage, AClickOnTheMessageLinePutsTheDesignedWipersBack) {
    f.type("Text4", "2");
    f.type("Text5", "1");
    const std::string designed = designOf(f);
    f.click("Label69");
    EXPECT_EQ(designOf(f), designed);
    f.moveTo("Slider1", 500);
    f.click("Label69");
    EXPECT_EQ(designOf(f), designed);
    EXPECT_EQ(f.text("Label69"), " ");
}

// Text1 is checked as well as the wipers, because a failed design must leave that box as the last
// success wrote it.
TEST_F(AstableDesignPage, AFailedTimesDesignChangesNothingButItsMessage) {
    f.type("Text4", "2");
    f.type("Text5", "1");
    const std::string designed = designOf(f);
    const std::string raBox = f.text("Text1");
    f.type("Text5", "3");
    EXPECT_EQ(f.text("Label69"), "ON Time > OFF Time");
    EXPECT_EQ(designOf(f), designed);
    EXPECT_EQ(f.text("Text1"), raBox);
}

// A capacitor of 0 would divide by zero: the design names it instead and changes nothing.
TEST_F(AstableDesignPage, TimesWithACapacitorThatReadsAsZeroNameItAndChangeNothing) {
    // Each capacitor text here reads as zero.
    for (const char* capacitor : {"0 uF", "0 pF", "x"}) {
        f.type("Combo1", capacitor);
        f.type("Text4", "2");
        f.type("Text5", "1");
        EXPECT_EQ(f.text("Label69"), kPickACapacitor) << capacitor;
        EXPECT_EQ(designOf(f), std::string(capacitor) + " | 100 K 0 | 100 K 0") << capacitor;
        // Clearing Text5 makes the next pass's "1" a change to the box, so typing it runs the
        // design again.
        f.type("Text5", "");
    }
}

}  // namespace
}  // namespace quorvel::astable
