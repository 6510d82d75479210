// The Voltage page through the driver: R Max, the captions on both diagrams, the entry resets.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/form.h"
#include "tests/app/form_access.h"

namespace quorvel {
namespace {

// Every test here starts from a loaded form, which opens on tab 2 of SSTab1.
struct VoltagePage : ::testing::Test {
    VoltagePage() { f.load(); }
    Form f;
};

struct SupplyCase {
    const char* supply;
    const char* caption;
};

void PrintTo(const SupplyCase& c, std::ostream* os) {
    *os << '"' << c.supply << '"';
}

class SupplyPick : public VoltagePage, public ::testing::WithParamInterface<SupplyCase> {};

// R Max is the supply times 4/3 after one blank, cut to two decimals: 5 gives 6.666…, shown as
// 6.66. Both diagram captions repeat the picked text with " V" added.
TEST_P(SupplyPick, ShowsRMaxAfterABlankAndTheSupplyOnBothDiagrams) {
    const SupplyCase c = GetParam();
    f.pick("Combo12", c.supply);
    EXPECT_EQ(f.text("Label71"), c.caption);
    EXPECT_EQ(f.text("Label93"), std::string(c.supply) + " V");
    EXPECT_EQ(f.text("Label94"), std::string(c.supply) + " V");
}

INSTANTIATE_TEST_SUITE_P(EveryListedSupply, SupplyPick,
                         ::testing::Values(SupplyCase{"4.5", " 6"}, SupplyCase{"4.8", " 6.4"},
                                           SupplyCase{"5", " 6.66"}, SupplyCase{"6", " 8"},
                                           SupplyCase{"7.2", " 9.6"}, SupplyCase{"7.5", " 10"},
                                           SupplyCase{"8.4", " 11.2"}, SupplyCase{"9", " 12"},
                                           SupplyCase{"9.6", " 12.8"}, SupplyCase{"10", " 13.33"},
                                           SupplyCase{"10.5", " 14"}, SupplyCase{"10.8", " 14.4"},
                                           SupplyCase{"12", " 16"}, SupplyCase{"13.2", " 17.6"},
                                           SupplyCase{"13.5", " 18"}, SupplyCase{"13.8", " 18.4"},
                                           SupplyCase{"14.4", " 19.2"}, SupplyCase{"15", " 20"}));

TEST_F(VoltagePage, StartsFromTheDesignCaptionsUntilASupplyIsPicked) {
    EXPECT_EQ(f.tab("SSTab1"), 2);
    EXPECT_EQ(f.text("Combo12"), "12");
    EXPECT_EQ(f.value("cmos"), 0);
    EXPECT_EQ(f.text("Label71"), "16");
    EXPECT_EQ(f.text("Label93"), "12 V");
    EXPECT_EQ(f.text("Label102"), "");
    // Typing a supply runs nothing: the list answers only a pick.
    f.type("Combo12", "5");
    EXPECT_EQ(f.text("Label71"), "16");
    EXPECT_EQ(f.text("Label93"), "12 V");
}

// CMOS sets R Max to " 20+" whatever the supply, names CMOS on both diagrams, blanks the frequency
// and resets the duty to 52; Bipolar resets the duty to 51 and takes R Max again from the picked
// 5.
TEST_F(VoltagePage, TogglingCmosSetsRMaxCaptionsAndResetsTheFrequencyEntry) {
    f.pick("Combo12", "5");
    f.click("cmos");
    EXPECT_EQ(f.text("Label71"), " 20+");
    EXPECT_EQ(f.text("Label102"), "CMOS");
    EXPECT_EQ(f.text("Label103"), "CMOS");
    EXPECT_EQ(f.text("Text6"), " ");
    EXPECT_EQ(f.text("Text8"), "52");
    EXPECT_EQ(f.text("Label73"), " ");

    f.click("cmos");
    EXPECT_EQ(f.text("Label71"), " 6.66");
    EXPECT_EQ(f.text("Label102"), " ");
    EXPECT_EQ(f.text("Label103"), " ");
    EXPECT_EQ(f.text("Text8"), "51");
    EXPECT_EQ(f.text("Label73"), " ");
}

// The message lines are set directly, so only the supply pick can blank them.
TEST_F(VoltagePage, ClearsEveryEntryMessageThatIsNotVoltageTooLow) {
    // The message lines are written here the way a failed design would leave them.
    windowOf(f).setText("Label69", "ON Time Too Large");
    windowOf(f).setText("Label67", "ON Time >= 0.1 uS");
    windowOf(f).setText("Label73", "Frequency >= 0.01Hz");
    f.pick("Combo12", "9");
    EXPECT_EQ(f.text("Label69"), " ");
    EXPECT_EQ(f.text("Label67"), " ");
    EXPECT_EQ(f.text("Label73"), " ");
}

struct TypedSupply {
    const char* typed;
    const char* rMax;
    const char* caption;
};

void PrintTo(const TypedSupply& c, std::ostream* os) {
    *os << '"' << c.typed << '"';
}

class TypedSupplyThenToggle : public VoltagePage,
                              public ::testing::WithParamInterface<TypedSupply> {};

// A typed supply takes effect at the next toggle; toggling twice returns to Bipolar.
TEST_P(TypedSupplyThenToggle, ReadsTheLeadingNumberAndRepeatsTheText) {
    // The typed text is not read until the toggle back to Bipolar. Its leading number sets R Max
    // ("12 V" gives 16, text without a number gives 0), while the captions copy the whole text
    // plus " V", so "12 V" shows as "12 V V".
    const TypedSupply c = GetParam();
    f.type("Combo12", c.typed);
    f.click("cmos");
    EXPECT_EQ(f.text("Label71"), " 20+");
    f.click("cmos");
    EXPECT_EQ(f.text("Label71"), c.rMax);
    EXPECT_EQ(f.text("Label93"), c.caption);
    EXPECT_EQ(f.text("Label94"), c.caption);
}

// -5 gives -6.67 and 1e-99 gives " 0".
INSTANTIATE_TEST_SUITE_P(
    Typed, TypedSupplyThenToggle,
    ::testing::Values(TypedSupply{"9", " 12", "9 V"}, TypedSupply{"12 V", " 16", "12 V V"},
                      TypedSupply{"volt", " 0", "volt V"}, TypedSupply{"-5", "-6.67", "-5 V"},
                      TypedSupply{"", " 0", " V"},
                      // Beyond what a double holds: read as no number rather than shown as inf.
                      TypedSupply{"9e999", " 0", "9e999 V"},
                      TypedSupply{"1e-99", " 0", "1e-99 V"}));

// Each text is tried after the one before, toggling twice so that it is read as the Bipolar
// supply; none may leave inf or nan in the R Max caption.
TEST_F(VoltagePage, NoTypedSupplyEverShowsInfOrNan) {
    for (const char* typed :
         {"9e999", "-9e99", "1e308", "9e307", "1e-999", "e", "-", ".", "-.e5"}) {
        f.type("Combo12", typed);
        f.click("cmos");
        f.click("cmos");
        const std::string caption = f.text("Label71");
        EXPECT_EQ(caption.find("inf"), std::string::npos) << typed;
        EXPECT_EQ(caption.find("nan"), std::string::npos) << typed;
    }
}

// Each of the three clicks asks once to print; the duty, the still empty message line and the
// unchanged tab show that nothing else ran.
TEST_F(VoltagePage, PrinterPictureAndBothCaptionsEachAskOnceToPrintAndChangeNothing) {
    const std::string duty = f.text("Text8");
    for (const char* name : {"Picture6", "Label63", "Label62"}) f.click(name);
    EXPECT_EQ(f.printRequests(), 3);
    EXPECT_EQ(f.text("Text8"), duty);
    EXPECT_EQ(f.text("Label73"), "");
    EXPECT_EQ(f.tab("SSTab1"), 2);
}

// Over twenty ticks of Timer3 the mark shows on ticks 6 to 9 and 16 to 19, four of every ten;
// Label98 reads 2 at the second tick and 0 at the tenth.
TEST_F(VoltagePage, HelpMarkBlinksFourTenthsOfEverySecond) {
    std::string seen;
    for (int t = 1; t <= 20; ++t) {
        f.tick("Timer3");
        seen += f.text("Label97") == "!" ? '!' : '.';
        if (t == 2) {
            EXPECT_EQ(f.text("Label98"), " 2");
        }
        if (t == 10) {
            EXPECT_EQ(f.text("Label98"), " 0");
        }
    }
    EXPECT_EQ(seen, ".....!!!!......!!!!.");
}

// Tab switches on both tab strips leave R Max and the print count untouched.
TEST_F(VoltagePage, SwitchingTabsChangesNoValueAndRunsNothing) {
    f.selectTab("SSTab1", 0);
    f.selectTab("SSTab2", 0);
    EXPECT_EQ(f.tab("SSTab1"), 0);
    EXPECT_EQ(f.text("Label71"), "16");
    EXPECT_EQ(f.printRequests(), 0);
}

// Names not in the window, actions that a kind of control does not take and a list entry that is
// not on the list throw invalid_argument; a scroll position past the slider's range throws
// out_of_range.
TEST(Driver, RefusesUnknownControlsAndActionsAControlDoesNotTake) {
    Form f;
    EXPECT_THROW(f.text("Label999"), std::invalid_argument);
    EXPECT_THROW(f.keyUp("Combo1"), std::invalid_argument);
    EXPECT_THROW(f.tick("Label1"), std::invalid_argument);
    EXPECT_THROW(f.pick("Combo12", "11"), std::invalid_argument);
    EXPECT_THROW(f.value("Label71"), std::invalid_argument);
    EXPECT_THROW(f.scroll("Slider1", 1001), std::out_of_range);
}

}  // namespace
}  // namespace quorvel
