// "Hold Output" on a pick from the Monostable page's capacitor list, and "Smallest".
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/form.h"
#include "tests/app/form_access.h"

namespace quorvel::monostable {
namespace {

// Pot, wiper, box, hold line, previous capacitor and raw duration.
std::string circuit(const Form& f) {
    return f.text("Combo4") + "|" + std::to_string(f.value("Slider3")) + "|" + f.text("Text3") +
           "|" + std::to_string(f.value("Check2")) + "|" + f.text("Label28") + "|" +
           f.text("Label29") + "|" + f.text("Label21");
}

struct HoldCase {
    const char* name;
    const char* supply;  // nullptr keeps R Max 16
    const char* pot;
    int wiper;
    const char* before;  // the capacitor before the pick
    const char* picked;
    const char* after;  // circuit() after the pick
};

void PrintTo(const HoldCase& c, std::ostream* os) {
    *os << c.name;
}

class HoldOutput : public ::testing::TestWithParam<HoldCase> {};

TEST_P(HoldOutput, RescalesTheResistorOrUnticksAndSaysSo) {
    const HoldCase c = GetParam();
    Form f;
    f.load();
    if (c.supply) f.pick("Combo12", c.supply);
    f.pick("Combo4", c.pot);
    f.moveTo("Slider3", c.wiper);
    f.type("Combo5", c.before);
    f.click("Check2");
    windowOf(f).setText("Label67", "msg");
    f.pick("Combo5", c.picked);
    EXPECT_EQ(circuit(f), c.after);
    EXPECT_EQ(f.text("Label67"), " ");
}

INSTANTIATE_TEST_SUITE_P(
    Examples, HoldOutput,
    ::testing::Values(
        // 0.005 megohm exactly: the hold's minimum is inclusive.
        HoldCase{"50 K to a tenth", nullptr, "100 K", 500, "1 uF", "10 uF",
                 "100 K|50|5|1| |10 uF|0.055"},
        HoldCase{"2 M to ten times", nullptr, " 10 M", 200, "1 uF", "0.1 uF",
                 " 10 M|200|2|0|Unable To Hold|0.1 uF|0.22"},
        // R Max 6 takes no part in the hold; the display's mark shows it instead.
        HoldCase{"700 K to 7 M with R Max 6", "4.5", "   1 M", 700, "1 uF", "0.1 uF",
                 "10 M|700|7|1| |0.1 uF|0.77"},
        HoldCase{"4 K below the minimum", nullptr, "100 K", 40, "0.47 uF", "1 uF",
                 "100 K|40|4|0|Unable To Hold|1 uF| "},
        // The same capacitor: placed again from the shown value, on the band that can hold it.
        HoldCase{"1001 K on the same capacitor", nullptr, "2.2 M", 455, "1 uF", "1 uF",
                 "10 M|100|1|1| |1 uF|1.1"},
        // A previous text without a number gives a ratio of 0.
        HoldCase{"previous without a number", nullptr, "100 K", 500, "x", "1 uF",
                 "100 K|500|50|0|Unable To Hold|1 uF|0.055"}));

TEST(HoldOutputUnticked, APickChangesOnlyTheCapacitorAndTheDuration) {
    Form f;
    f.load();
    f.moveTo("Slider3", 500);
    windowOf(f).setText("Label28", "msg");
    f.pick("Combo5", "22 nF");
    EXPECT_EQ(circuit(f), "100 K|500|50|0| |22 nF|1.21");
}

// The previous text has the same value as the pick in another unit, and the placement finds
// the pot and wiper already where it would put them: nothing changes, yet the duration must be
// the one of the capacitor now shown.
TEST(HoldOutputUnchangedPlacement, StillRecomputesTheDurationForThePickedUnit) {
    Form f;
    f.load();
    f.moveTo("Slider3", 500);
    f.type("Combo5", "1000 nF");
    f.tick("Timer2");
    EXPECT_EQ(f.text("Label58") + f.text("Label57"), "55mS");
    f.click("Check2");
    f.pick("Combo5", "1 uF");
    EXPECT_EQ(circuit(f), "100 K|500|50|1| |1 uF|0.055");
    f.tick("Timer2");
    EXPECT_EQ(f.text("Label58") + f.text("Label57"), "55mS");
}

struct SmallestCase {
    const char* name;
    const char* supply;
    const char* result;  // capacitor, pot, wiper
};

void PrintTo(const SmallestCase& c, std::ostream* os) {
    *os << c.name;
}

class Smallest : public ::testing::TestWithParam<SmallestCase> {};

TEST_P(Smallest, FindsTheSmallestCapacitorForTheTimeShown) {
    const SmallestCase c = GetParam();
    Form f;
    f.load();
    if (c.supply) f.pick("Combo12", c.supply);
    f.moveTo("Slider3", 1000);
    f.click("Check2");  // a code write of the list never holds
    f.tick("Timer2");
    ASSERT_EQ(f.text("Label58") + f.text("Label57"), "110mS");
    windowOf(f).setText("Label67", "msg");
    f.click("Command4");
    EXPECT_EQ(f.text("Combo5") + "|" + f.text("Combo4") + "|" + std::to_string(f.value("Slider3")),
              c.result);
    EXPECT_EQ(f.text("Label29"), f.text("Combo5"));
    EXPECT_EQ(f.text("Label67"), " ");
    EXPECT_EQ(f.value("Check2"), 1);
}

INSTANTIATE_TEST_SUITE_P(Examples, Smallest,
                         ::testing::Values(SmallestCase{"R Max 16", nullptr, "10 nF|10 M|1000"},
                                           SmallestCase{"R Max 20", "15", "10 nF|10 M|1000"},
                                           SmallestCase{"R Max 6", "4.5", "22 nF|10 M|455"}));

// Nothing shown, or a time no series capacitor can give within the limits: "Smallest" only
// blanks the message lines.
TEST(SmallestWithoutAFit, ChangesNothingButTheMessageLines) {
    struct Case {
        const char* name;
        const char* pot;
        int wiper;
        const char* capacitor;
        const char* before;  // circuit() and the read-out, also after the click
    };
    const Case cases[] = {
        {"nothing shown", "100 K", 0, "1 uF", "100 K|0|0|0| |1 uF| | | "},
        // 86.17 minutes needs just over 10 megohms even with 470 uF.
        {"no capacitor fits", " 10 M", 1000, "470 uF", " 10 M|1000|10|0| |470 uF|5170|86.17|Mins"},
    };
    for (const Case& c : cases) {
        Form f;
        f.load();
        f.pick("Combo4", c.pot);
        f.moveTo("Slider3", c.wiper);
        f.pick("Combo5", c.capacitor);
        f.tick("Timer2");
        const auto shown = [&f] {
            return circuit(f) + "|" + f.text("Label58") + "|" + f.text("Label57");
        };
        ASSERT_EQ(shown(), c.before) << c.name;
        windowOf(f).setText("Label28", "Unable To Hold");
        windowOf(f).setText("Label67", "msg");
        f.click("Command4");
        EXPECT_EQ(shown(), c.before) << c.name;
        EXPECT_EQ(f.text("Label67"), " ") << c.name;
    }
}

}  // namespace
}  // namespace quorvel::monostable
