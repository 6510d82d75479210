// The design from a wanted ON time, and its re-run by the Voltage page.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/form.h"
#include "app/handlers.h"
#include "app/load.h"
#include "app/window.h"
#include "monostable/bind.h"
#include "monostable/display.h"
#include "monostable/recalc.h"
#include "tests/app/form_access.h"

namespace quorvel::monostable {
namespace {

struct OnTimeCase {
    const char* name;
    const char* capacitorInUse;
    const char* supply;  // nullptr keeps R Max 16
    bool cmos;
    const char* unit;
    const char* typed;
    // After the design: box, message, capacitor, pot, wiper.
    const char* result;
};

void PrintTo(const OnTimeCase& c, std::ostream* os) {
    *os << c.name;
}

std::string designed(const Form& f) {
    return f.text("Text7") + "|" + f.text("Label67") + "|" + f.text("Combo5") + "|" +
           f.text("Combo4") + "|" + std::to_string(f.value("Slider3"));
}

class OnTimeDesign : public ::testing::TestWithParam<OnTimeCase> {};

TEST_P(OnTimeDesign, ChoosesCapacitorPotAndWiperOrSaysWhyNot) {
    const OnTimeCase c = GetParam();
    Form f;
    f.load();
    if (c.supply) f.pick("Combo12", c.supply);
    if (c.cmos) f.click("cmos");
    f.type("Combo5", c.capacitorInUse);
    f.pick("Combo11", c.unit);
    f.type("Text7", c.typed);
    EXPECT_EQ(designed(f), c.result);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, OnTimeDesign,
    ::testing::Values(
        OnTimeCase{"1 s keeps the capacitor", "1 uF", nullptr, false, "Secs", "1",
                   "1| |1 uF|1 M|909"},
        OnTimeCase{"5 s", "1 uF", nullptr, false, "Secs", "5", "5| |1 uF|10 M|455"},
        OnTimeCase{"20 s scans upward", "1 uF", nullptr, false, "Secs", "20",
                   "20| |2.2 uF|10 M|826"},
        OnTimeCase{"2 s scans downward", "470 uF", nullptr, false, "Secs", "2",
                   "2| |220 uF|100 K|83"},
        OnTimeCase{"1 uS scans downward", "1 uF", nullptr, false, "uS", "1", "1| |100 pF|100 K|91"},
        OnTimeCase{"0.05 uS bipolar", "1 uF", nullptr, false, "uS", "0.05",
                   "0.05|ON Time >= 0.1 uS|1 uF|100 K|0"},
        OnTimeCase{"0.05 uS cmos", "1 uF", nullptr, true, "uS", "0.05", "0.05| |4.7 pF|100 K|97"},
        OnTimeCase{"0.03 uS cmos", "1 uF", nullptr, true, "uS", "0.03",
                   "0.03|ON Time >= 0.04 uS|1 uF|100 K|0"},
        OnTimeCase{"0.09 uS", "1 uF", nullptr, false, "uS", "0.09",
                   "0.09|ON Time >= 0.1 uS|1 uF|100 K|0"},
        OnTimeCase{"0.1 uS is accepted", "1 uF", nullptr, false, "uS", "0.1",
                   "0.1| |10 pF|100 K|91"},
        OnTimeCase{"empty box", "1 uF", nullptr, false, "Secs", "",
                   "|ON Time >= 0.1 uS|1 uF|100 K|0"},
        OnTimeCase{"5E-05 Secs", "1 uF", nullptr, false, "Secs", "5E-05",
                   "5E-05|ON Time >= 0.1 uS|1 uF|100 K|0"},
        OnTimeCase{"5E-05 mS cmos", "1 uF", nullptr, true, "mS", "5E-05",
                   "5E-05|ON Time >= 0.04 uS|1 uF|100 K|0"},
        OnTimeCase{"5E-05 Mins is 3 mS", "1 uF", nullptr, false, "Mins", "5E-05",
                   "5E-05| |0.47 uF|100 K|58"},
        OnTimeCase{"9999 s is cut to 5160", "1 uF", nullptr, false, "Secs", "9999",
                   "5160| |470 uF|10 M|998"},
        OnTimeCase{"9999 s with R Max 6", "1 uF", "4.5", false, "Secs", "9999",
                   "5160|Voltage Too Low|1 uF|100 K|0"},
        OnTimeCase{"100 Mins is cut to 86", "1 uF", nullptr, false, "Mins", "100",
                   "86| |470 uF|10 M|998"},
        OnTimeCase{"3000 s with R Max 6", "1 uF", "4.5", false, "Secs", "3000",
                   "3000| |470 uF|10 M|580"},
        OnTimeCase{"250 mS with 10 nF", "10 nF", nullptr, false, "mS", "250",
                   "250| |47 nF|10 M|484"},
        // The limits of the capacitor in use, exactly: 10 megohms and R Max fit, 5 kilohms
        // does not, and a resistor of exactly 5 kilohms sends the search downward.
        OnTimeCase{"11 s needs exactly 10 M", "1 uF", nullptr, false, "Secs", "11",
                   "11| |1 uF|10 M|1000"},
        OnTimeCase{"66 s needs exactly R Max 6", "10 uF", "4.5", false, "Secs", "66",
                   "66| |10 uF|10 M|600"},
        OnTimeCase{"55 mS needs exactly 5 K", "10 uF", nullptr, false, "mS", "55",
                   "55| |4.7 uF|100 K|106"},
        // No resistor gives a time with a capacitor of 0: the design asks for one instead.
        OnTimeCase{"capacitor of 0", "0 uF", nullptr, false, "Secs", "1",
                   "1|Pick A Capacitor|0 uF|100 K|0"},
        OnTimeCase{"capacitor without a number", "none", nullptr, false, "mS", "1",
                   "1|Pick A Capacitor|none|100 K|0"},
        // A negative capacitor gives a negative resistor, below the minimum: downward.
        OnTimeCase{"negative capacitor", "-1 uF", nullptr, false, "Secs", "1",
                   "1| |100 uF|100 K|91"}));

// The page's handlers, each also noting its control in `log` before it runs.
void bindLoggingPage(Window& w, std::string& log) {
    bindHandlers(w);
    w.on("Combo5", Event::Change, [&w, &log] {
        log += "Combo5 ";
        onCapacitorEdited(w);
    });
    w.on("Combo4", Event::Change, [&w, &log] {
        log += "Combo4 ";
        onPotEdited(w);
    });
    w.on("Slider3", Event::Change, [&w, &log] {
        log += "Slider3 ";
        onWiperMoved(w);
    });
}

TEST(OnTimeDesignWrites, CapacitorOnlyWhenChangedThenPotThenWiper) {
    Window w(designControls());
    std::string log;
    bindLoggingPage(w, log);
    onWindowLoad(w);

    log.clear();
    w.setText("Text7", "20");
    EXPECT_EQ(log, "Combo5 Combo4 Slider3 ");
    EXPECT_EQ(w.text("Label29"), "2.2 uF");
    EXPECT_EQ(w.text("Label21"), "19.9892");  // 8.26 megohms with 2.2 uF

    // The capacitor in use fits: only the pot and the wiper are written.
    log.clear();
    w.setText("Text7", "1");
    EXPECT_EQ(log, "Combo4 Slider3 ");
    monostableDisplayTick(w);
    // 0.413 megohm with 2.2 uF: the rounded wiper leaves the time a little short.
    EXPECT_EQ(w.text("Label58") + w.text("Label57"), "999.46mS");

    // The same design again puts back what is shown: no write changes a control, no handler runs.
    log.clear();
    w.setText("Label28", "msg");
    w.raise("Combo11", Event::Click);
    EXPECT_EQ(log, "");
    EXPECT_EQ(w.text("Label28"), "msg");
}

TEST(OnTimeDesignWrites, PickingAnotherUnitDesignsAgainForTheSameNumber) {
    Form f;
    f.load();
    f.type("Text7", "250");
    EXPECT_EQ(designed(f), "250| |47 uF|10 M|484");
    // 0.25 s with 47 uF needs less than 5 kilohms: the scan runs downward.
    f.pick("Combo11", "mS");
    EXPECT_EQ(designed(f), "250| |22 uF|100 K|103");
    // Typing a unit runs nothing.
    f.type("Combo11", "uS");
    EXPECT_EQ(designed(f), "250| |22 uF|100 K|103");
}

TEST(OnTimeDesignWrites, AUnitOutsideTheListCountsAsSecondsWithoutTheCut) {
    Form f;
    f.load();
    f.type("Combo11", "Hours");
    f.type("Text7", "5171");
    EXPECT_EQ(designed(f), "5171|Voltage Too Low|1 uF|100 K|0");
    f.type("Text7", "5");
    EXPECT_EQ(designed(f), "5| |1 uF|10 M|455");
}

struct VoltageRerun : ::testing::Test {
    VoltageRerun() {
        f.load();
        f.pick("Combo12", "4.5");
        f.type("Text7", "5000");
    }
    Form f;
};

TEST_F(VoltageRerun, APickedSupplyDesignsAgainWhatFailedForWantOfVoltage) {
    ASSERT_EQ(designed(f), "5000|Voltage Too Low|1 uF|100 K|0");
    f.pick("Combo12", "12");
    EXPECT_EQ(designed(f), "5000| |470 uF|10 M|967");
}

TEST_F(VoltageRerun, ACmosToggleDesignsAgainWithItsRMax) {
    f.click("cmos");
    EXPECT_EQ(designed(f), "5000| |470 uF|10 M|967");
}

TEST_F(VoltageRerun, ASupplyStillTooLowLeavesTheMessage) {
    f.pick("Combo12", "6");
    EXPECT_EQ(designed(f), "5000|Voltage Too Low|1 uF|100 K|0");
}

TEST_F(VoltageRerun, TheRerunJudgesATooShortEntryAsForTheBipolarIc) {
    // The line reads "Voltage Too Low" while the box holds a time only CMOS can make.
    f.pick("Combo11", "uS");
    f.type("Text7", "0.05");
    windowOf(f).setText("Label67", "Voltage Too Low");
    f.click("cmos");
    // The pick of "uS" designed 5000 uS on 0.47 uF before 0.05 was typed.
    EXPECT_EQ(designed(f), "0.05|ON Time >= 0.1 uS|0.47 uF|100 K|97");
    // A design of its own now judges by CMOS.
    f.pick("Combo11", "uS");
    EXPECT_EQ(designed(f), "0.05| |4.7 pF|100 K|97");
}

// Both entries failed for want of voltage: the astable one runs again first, while the
// monostable line still holds its message, then the monostable one.
TEST(VoltageRerunOrder, AstableFirstThenMonostable) {
    Window w(designControls());
    std::string monostableSeenByAstable;
    int astableRuns = 0;
    auto astable = [&](Window& win) {
        ++astableRuns;
        monostableSeenByAstable = win.text("Label67") + "|" + win.text("Combo5");
    };
    bindWindowHandlers(w, VoltageRedesigns{astable, voltageRedesign()});
    bindHandlers(w);
    onWindowLoad(w);
    w.store("Combo12", "4.5");
    w.raise("Combo12", Event::Click);
    w.setText("Text7", "5000");
    ASSERT_EQ(w.text("Label67"), "Voltage Too Low");
    w.setText("Label69", "Voltage Too Low");

    w.store("Combo12", "12");
    w.raise("Combo12", Event::Click);
    EXPECT_EQ(astableRuns, 1);
    EXPECT_EQ(monostableSeenByAstable, "Voltage Too Low|1 uF");
    EXPECT_EQ(w.text("Label69"), " ");
    EXPECT_EQ(w.text("Label67"), " ");
    EXPECT_EQ(w.text("Combo5"), "470 uF");
    EXPECT_EQ(w.value("Slider3"), 967);
}

TEST_F(VoltageRerun, AnotherMessageIsClearedNotRunAgain) {
    windowOf(f).setText("Label67", "ON Time >= 0.1 uS");
    f.pick("Combo12", "12");
    EXPECT_EQ(designed(f), "5000| |1 uF|100 K|0");
}

}  // namespace
}  // namespace quorvel::monostable
