// The Monostable page's recalculation and its typed resistance, driven as a person drives them.
#include <gtest/gtest.h>

#include <string>

#include "app/form.h"
#include "model/potentiometer.h"
#include "monostable/duration.h"
#include "tests/app/form_access.h"

namespace quorvel::monostable {
namespace {

TEST(MonostableDuration, CapacitorNumberTimesFactorTimesResistanceFlooredToFiveDecimals) {
    struct Case {
        double potK;
        int wiper;
        const char* capacitor;
        double raw;
    };
    const Case cases[] = {
        {100, 500, "1 uF", 0.055},
        {100, 500, "10 nF", 0.55},  // the bare number: nanofarads give milliseconds
        // The exact product is 0.01639; the double lands just below it and the floor drops it.
        {100, 149, "1 uF", 0.01638},
        {100, 50, "1 uF", 0.0055},
        {10000, 1000, "470 uF", 5170},
        {100, 1000, "Combo1", 0},
        // Beyond the double range a capacitor number counts as none.
        {kPotValueLimit / 10, 1000, "1e300 uF", 0},
        {kPotValueLimit / 10, 1000, "-1e300 uF", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(monostableDuration(c.potK, c.wiper, c.capacitor), c.raw)
            << c.potK << " at " << c.wiper << " " << c.capacitor;
    }
}

TEST(MonostableResistorFor, IsTheDurationOverFactorTimesCapacitor) {
    EXPECT_DOUBLE_EQ(monostableResistorFor(1.1, 1), 1);
    EXPECT_DOUBLE_EQ(monostableResistorFor(0.11, 0.022), 0.11 / (1.1 * 0.022));
    // A hair below 10 megohms, so 10 nF fits "Smallest" for 110 mS.
    EXPECT_LE(monostableResistorFor(0.11, 0.01), 10);
}

struct MonostablePage : ::testing::Test {
    MonostablePage() { f.load(); }
    void setPot(const char* pot, int wiper) {
        f.pick("Combo4", pot);
        f.moveTo("Slider3", wiper);
    }
    void setLines(const char* text) {
        for (const char* line : {"Label67", "Label28"}) windowOf(f).setText(line, text);
    }
    std::string lines() const { return f.text("Label67") + "|" + f.text("Label28"); }
    // Raw duration, warning, box, unit and shown label.
    std::string page() const {
        std::string all;
        for (const char* name : {"Label21", "Label46", "Text3", "Label23", "Label22"}) {
            all += f.text(name) + "|";
        }
        return all;
    }
    Form f;
};

TEST_F(MonostablePage, LoadLeavesTheWarningAZeroBoxAndNoDuration) {
    EXPECT_EQ(page(), " |Ra >= 5K|0|K|0|");
    EXPECT_EQ(f.text("Label28"), " ");
    EXPECT_EQ(f.text("Label29"), "1 uF");
    EXPECT_EQ(f.picture("Image3"), 100);
    EXPECT_EQ(f.value("Check2"), 0);
}

TEST_F(MonostablePage, DurationIsStoredFromFiveShownKilohmsOn) {
    struct Case {
        const char* pot;
        int wiper;
        const char* capacitor;
        const char* shown;
    };
    const Case cases[] = {
        {"100 K", 49, "1 uF", " |Ra >= 5K|4.9|K|4.9|"},
        {"100 K", 50, "1 uF", "0.0055| |5|K|5|"},  // inclusive
        {"100 K", 500, "1 uF", "0.055| |50|K|50|"},
        {"100 K", 500, "10 nF", "0.55| |50|K|50|"},
        {"100 K", 149, "1 uF", "0.01638| |14.9|K|14.9|"},
        {"   1 M", 999, "1 uF", "1.0989| |999|K|999|"},
        {"   1 M", 1000, "1 uF", "1.1| |1|M|1|"},
        // No upper limit and no R Max here.
        {" 10 M", 1000, "470 uF", "5170| |10|M|10|"},
        {"  47 K", 106, "1 uF", " |Ra >= 5K|4.98|K|4.98|"},
        {"  47 K", 107, "1 uF", "0.00553| |5.02|K|5.02|"},
    };
    for (const Case& c : cases) {
        f.type("Combo5", c.capacitor);
        f.pick("Combo4", c.pot);
        f.scroll("Slider3", c.wiper);  // a drag recalculates on every scroll event
        EXPECT_EQ(page(), c.shown) << c.pot << " at " << c.wiper << " " << c.capacitor;
        f.moveTo("Slider3", c.wiper);
    }
}

TEST_F(MonostablePage, WhichMessageLinesEachHandlerClears) {
    struct Case {
        const char* action;
        const char* left;
    };
    const Case cases[] = {
        {"wiper", " | "},       {"pot picked", " | "},
        {"pot typed", "msg| "}, {"capacitor typed", "msg| "},
        {"hold box", " | "},    {"resistance typed", " | "},
    };
    int wiper = 100;
    for (const Case& c : cases) {
        setLines("msg");
        const std::string action = c.action;
        if (action == "wiper") f.moveTo("Slider3", ++wiper);
        if (action == "pot picked") f.pick("Combo4", "220 K");
        if (action == "pot typed") f.type("Combo4", "470 K");
        if (action == "capacitor typed") f.type("Combo5", "2.2 uF");
        if (action == "hold box") f.click("Check2");
        if (action == "resistance typed") f.keyUp("Text3");
        EXPECT_EQ(lines(), c.left) << c.action;
    }
}

TEST_F(MonostablePage, TypedPotTextsShowOnlyTheirOwnPictures) {
    f.moveTo("Slider3", 500);
    f.type("Combo4", "4");
    EXPECT_EQ(f.picture("Image3"), 100);
    EXPECT_EQ(f.text("Text3"), "2");
    f.type("Combo4", "47");
    EXPECT_EQ(f.picture("Image3"), 47);
    EXPECT_EQ(f.text("Label21"), "0.02585");
}

TEST_F(MonostablePage, ATypedCapacitorChangesOnlyTheDurationAndThePreviousCapacitor) {
    f.moveTo("Slider3", 500);
    f.type("Combo5", "no value");
    EXPECT_EQ(page(), "0| |50|K|50|");
    EXPECT_EQ(f.text("Label29"), "no value");

    // Below 5 kilohms the duration stays blank and the resistance as it was.
    f.moveTo("Slider3", 20);
    windowOf(f).setText("Text3", "typed");
    setLines("msg");
    f.type("Combo5", "47 nF");
    EXPECT_EQ(page(), " |Ra >= 5K|typed|K|2|");
    EXPECT_EQ(f.text("Label29"), "47 nF");
    EXPECT_EQ(lines(), "msg| ");
}

TEST_F(MonostablePage, NoNumberBeyondTheDoubleRangeShowsInfOrNan) {
    f.pick("Combo4", " 10 M");
    f.moveTo("Slider3", 1000);
    for (const char* capacitor : {"1e308", "9e307", "-1e308"}) {
        f.type("Combo5", capacitor);
        for (int i = 0; i < 10; ++i) f.tick("Timer2");
        // Counted as a capacitor without a number: a duration of 0, which shows nothing.
        EXPECT_EQ(f.text("Label21"), "0") << capacitor;
        for (const char* name : {"Label21", "Label58", "Label57"}) {
            EXPECT_EQ(f.text(name).find("inf"), std::string::npos) << capacitor << " " << name;
            EXPECT_EQ(f.text(name).find("nan"), std::string::npos) << capacitor << " " << name;
        }
    }
}

// Text3 typed key by key: what the box, the pot and the wiper hold after each key release.
struct TypedKeys {
    const char* startPot;
    int startWiper;
    const char* keys;  // each prefix is the box's text at one key release
    const char* last;  // box, pot, wiper, unit after the last key
};

TEST_F(MonostablePage, TypedResistanceKeyByKey) {
    const TypedKeys cases[] = {
        // Kilohms: 12.3 moves the wiper and rewrites the box, the final 4 changes nothing.
        {"100 K", 0, "12.34", "12.34|100 K|123|K"},
        {"100 K", 0, "1000", "1|   1 M|1000|M"},
        // 1000 turns the box to megohms, so the fifth key is one megohm entry too many.
        {"100 K", 0, "10001", "1|   1 M|1000|M"},
        // Megohms: 1.255 goes to the even neighbour, wiper 126.
        {" 10 M", 500, "1.255", "1.26| 10 M|126|M"},
        {" 10 M", 500, "0.005", "5|100 K|50|K"},
        {" 10 M", 500, "10.01", "10| 10 M|1000|M"},
    };
    for (const TypedKeys& c : cases) {
        Form g;
        g.load();
        g.pick("Combo4", c.startPot);
        g.moveTo("Slider3", c.startWiper);
        const std::string keys = c.keys;
        for (std::size_t n = 1; n <= keys.size(); ++n) {
            g.type("Text3", keys.substr(0, n));
            g.keyUp("Text3");
        }
        const std::string got = g.text("Text3") + "|" + g.text("Combo4") + "|" +
                                std::to_string(g.value("Slider3")) + "|" + g.text("Label23");
        EXPECT_EQ(got, c.last) << c.keys;
    }
}

TEST_F(MonostablePage, ATypedResistanceRecomputesTheDurationAndWarning) {
    f.type("Text3", "5");
    f.keyUp("Text3");
    EXPECT_EQ(page(), "0.0055| |5|K|5|");
    EXPECT_EQ(f.picture("Image3"), 100);
    f.type("Text3", "4.9");
    f.keyUp("Text3");
    EXPECT_EQ(page(), " |Ra >= 5K|4.9|K|4.9|");
    // The same text again runs the whole entry with nothing to change.
    setLines("msg");
    f.keyUp("Text3");
    EXPECT_EQ(page(), " |Ra >= 5K|4.9|K|4.9|");
    EXPECT_EQ(lines(), " | ");
}

}  // namespace
}  // namespace quorvel::monostable
