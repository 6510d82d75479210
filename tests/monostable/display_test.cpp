// The trigger and the Monostable page's live display, tick by tick.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/form.h"
#include "model/blink.h"
#include "tests/app/form_access.h"

namespace quorvel::monostable {
namespace {

// Each test starts from a freshly loaded form; setCircuit picks the pot, then moves the wiper,
// then types the capacitor.
struct MonostableDisplay : ::testing::Test {
    MonostableDisplay() { f.load(); }
    void setCircuit(const char* pot, int wiper, const char* capacitor) {
        f.pick("Combo4", pot);
        f.moveTo("Slider3", wiper);
        f.type("Combo5", capacitor);
    }
    // No tick runs between the press and the release.
    void click() {
        f.press("Command1");
        f.release("Command1");
    }
    // Label58 holds the number of the pulse length and Label57 its unit.
    std::string readOut() const { return f.text("Label58") + "|" + f.text("Label57"); }
    Form f;
};

// Before any tick the LED has no picture; the first Timer2 tick loads the blank LED, sets "dig" to
// "100" and blanks the read-out, both marks and the state label.
TEST_F(MonostableDisplay, TheFirstTickShowsABlackLedAndBlankReadOutAndMarks) {
    EXPECT_EQ(f.picture("Image5"), 0);
    f.tick("Timer2");
    EXPECT_EQ(f.picture("Image5"), kLedBlank);
    EXPECT_EQ(f.text("dig"), "100");
    EXPECT_EQ(readOut(), " | ");
    EXPECT_EQ(f.text("Label65"), " ");
    EXPECT_EQ(f.text("Label96"), " ");
    EXPECT_EQ(f.text("Label19"), " ");
    // Blank is shown afresh on every tick without a valid circuit.
    for (int i = 0; i < 4; ++i) f.tick("Timer2");
    // One blank load for each of the five ticks.
    EXPECT_EQ(f.pictureLoads("Image5"), 5);
}

TEST_F(MonostableDisplay, BelowFiveKilohmsAPressOnlyBlanksTheMessages) {
    // 100 K at 49 is 4.9 kilohms, under the 5 kilohm minimum: a press clears the messages but sets
    // no held flag and starts no pulse.
    setCircuit("100 K", 49, "1 uF");
    f.tick("Timer2");
    windowOf(f).setText("Label28", "Unable To Hold");
    windowOf(f).setText("Label67", "Voltage Too Low");
    f.press("Command1");
    EXPECT_EQ(f.text("Label28"), " ");
    EXPECT_EQ(f.text("Label67"), " ");
    EXPECT_EQ(f.text("Label19"), " ");
    EXPECT_EQ(f.text("Label25"), "0");
    EXPECT_EQ(f.picture("Image5"), kLedBlank);
    f.release("Command1");
    f.tick("Timer2");
    EXPECT_EQ(readOut(), " | ");
}

TEST_F(MonostableDisplay, PressAndReleaseBlankBothMessageLinesAndSetTheHeldFlag) {
    struct Case {
        const char* name;
        bool press;
        const char* held;
    };
    const Case cases[] = {
        {"press", true, "1"},
        {"release", false, "0"},
        {"press during the pulse", true, "1"},
        {"release again", false, "0"},
    };
    // 100 K at 500 is 50 kilohms, a valid circuit, so each press sets the held flag and each
    // release clears it.
    setCircuit("100 K", 500, "1 uF");
    f.tick("Timer2");
    for (const Case& c : cases) {
        windowOf(f).setText("Label28", "Unable To Hold");
        windowOf(f).setText("Label67", "Voltage Too Low");
        if (c.press) f.press("Command1");
        if (!c.press) f.release("Command1");
        EXPECT_EQ(f.text("Label28") + "|" + f.text("Label67"), " | ") << c.name;
        EXPECT_EQ(f.text("Label25"), c.held) << c.name;
    }
}

TEST_F(MonostableDisplay, AValidCircuitTurnsOffOnceAndLoadsTheOffPictureOnce) {
    setCircuit("100 K", 500, "1 uF");
    // Counted after setCircuit, so only loads made by the ticks are compared.
    const int before = f.pictureLoads("Image5");
    for (int i = 0; i < 5; ++i) f.tick("Timer2");
    EXPECT_EQ(f.text("Label19"), "OFF");
    EXPECT_EQ(f.picture("Image5"), kLedOff);
    EXPECT_EQ(f.pictureLoads("Image5"), before + 1);
    // 50 kilohms with 1 uF gives 1.1 * 0.05 s, shown as 55 mS.
    EXPECT_EQ(readOut(), "55|mS");
}

// A 55 mS pulse is shorter than one tick, so the first tick after the click ends it and empties
// the bar.
TEST_F(MonostableDisplay, AQuickClickOnAShortPulseEndsAtTheFirstTick) {
    setCircuit("100 K", 500, "1 uF");
    f.tick("Timer2");
    click();
    EXPECT_EQ(f.picture("Image5"), kLedOn);
    EXPECT_EQ(f.text("Label19"), "ON");
    f.tick("Timer2");
    EXPECT_EQ(f.picture("Image5"), kLedOff);
    EXPECT_EQ(f.level("Bar2"), 0);
}

// A pulse of 1.1 s, tick by tick: the bar rises by a tenth of 1.1 s per tick, stands at 100 at
// the eleventh (1.1 is not more than 1.1) and the pulse ends at the twelfth.
struct PulseCase {
    const char* name;
    int releaseAfter;   // ticks after the press; 0 releases at once
    int secondPressAt;  // tick of a second press and release, 0 for none
    int endsAt;         // the tick at which the LED turns dark
};

// 1 M at full wiper with the default capacitor gives 1.1 s; a held button keeps the pulse on until
// the tick after the release.
TEST_F(MonostableDisplay, APulseRunsItsLengthOrUntilTheButtonIsUp) {
    const PulseCase cases[] = {
        {"clicked", 0, 0, 12},
        {"held three seconds", 30, 0, 31},
        {"pressed again at the fifth tick", 0, 5, 12},
    };
    for (const PulseCase& c : cases) {
        Form g;
        g.load();
        g.pick("Combo4", "   1 M");
        g.moveTo("Slider3", 1000);
        g.tick("Timer2");
        g.press("Command1");
        if (c.releaseAfter == 0) g.release("Command1");
        for (int k = 1; k <= 40; ++k) {
            g.tick("Timer2");
            if (k == c.secondPressAt) {
                g.press("Command1");
                // A press during the pulse leaves the elapsed time at 0.5, and the pulse still
                // ends at tick 12.
                EXPECT_EQ(g.text("Label24"), "0.5") << c.name << ": a second press restarts";
                g.release("Command1");
            }
            if (k == c.releaseAfter) g.release("Command1");
            const bool on = k < c.endsAt;
            EXPECT_EQ(g.picture("Image5"), on ? kLedOn : kLedOff) << c.name << " tick " << k;
            // The bar shows elapsed over length in percent, for example tick 5 gives 100 * 0.5 /
            // 1.1, about 45.45, held at 100 from tick 11 and 0 once off.
            const double expected = !on ? 0 : k >= 11 ? 100 : 100 * (k / 10.0 / 1.1);
            EXPECT_DOUBLE_EQ(g.level("Bar2"), expected) << c.name << " tick " << k;
        }
        EXPECT_EQ(g.text("Label19"), "OFF") << c.name;
        EXPECT_EQ(g.text("Label58") + g.text("Label57"), "1.1Secs") << c.name;
    }
}

TEST_F(MonostableDisplay, APressStartsFromZeroWhateverThePreviousPulseLeft) {
    // The press sets the elapsed time Label24 to 0 even though it held 7.3.
    setCircuit("100 K", 50, "1 uF");  // 5.0 kilohms, the smallest valid value
    windowOf(f).setText("Label24", "7.3");
    f.tick("Timer2");
    f.press("Command1");
    EXPECT_EQ(f.text("Label24"), "0");
    EXPECT_EQ(f.text("Label25"), "1");
    EXPECT_EQ(f.text("dig"), "1");
}

TEST_F(MonostableDisplay, AWiperDroppedBelowFiveKilohmsAbandonsThePulse) {
    setCircuit("   1 M", 1000, "1 uF");
    click();
    for (int i = 0; i < 4; ++i) f.tick("Timer2");
    // After four ticks the bar is 100 * 0.4 / 1.1, about 36.4.
    EXPECT_GT(f.level("Bar2"), 30);
    // 1 M at 4 is 4 kilohms, an invalid circuit.
    f.moveTo("Slider3", 4);
    f.tick("Timer2");
    EXPECT_EQ(f.text("Label19"), " ");
    EXPECT_EQ(f.level("Bar2"), 0);
    EXPECT_EQ(f.picture("Image5"), kLedBlank);
    EXPECT_EQ(readOut(), " | ");
}

TEST_F(MonostableDisplay, WhileHeldAndDisabledTheBarKeepsItsLevelUntilTheRelease) {
    setCircuit("   1 M", 1000, "1 uF");
    f.press("Command1");
    for (int i = 0; i < 4; ++i) f.tick("Timer2");
    const double level = f.level("Bar2");
    f.moveTo("Slider3", 4);
    // While the button is still down the bar keeps its level even with an invalid circuit; only
    // after the release does it fall to 0.
    f.tick("Timer2");
    EXPECT_EQ(f.level("Bar2"), level);
    f.release("Command1");
    f.tick("Timer2");
    EXPECT_EQ(f.level("Bar2"), 0);
}

// The marks show on ticks 6 to 9 of every ten.
std::string markPattern(Form& f, const char* mark) {
    std::string seen;
    for (int i = 0; i < 10; ++i) {
        f.tick("Timer2");
        // A tick where the mark shows "!" is written as '!', any other text as '.'.
        seen += f.text(mark) == "!" ? '!' : '.';
    }
    return seen;
}

TEST_F(MonostableDisplay, TooShortAndRMaxMarksBlink) {
    struct Case {
        const char* name;
        const char* pot;
        int wiper;
        const char* capacitor;
        bool cmos;
        const char* supply;  // nullptr keeps R Max 16
        const char* readOut;
        const char* shortMark;
        const char* rMaxMark;
    };
    // 100 K at 90 with 10 pF gives 99 nS, under the bipolar 100 nS minimum but not the CMOS 40 nS;
    // 10 M exceeds R Max 6 from a 4.5 V supply.
    const Case cases[] = {
        {"110 nS", "100 K", 100, "10 pF", false, nullptr, "110|nS", "..........", ".........."},
        {"99 nS bipolar", "100 K", 90, "10 pF", false, nullptr, "99|nS", ".....!!!!.",
         ".........."},
        {"99 nS cmos", "100 K", 90, "10 pF", true, nullptr, "99|nS", "..........", ".........."},
        {"10 M, R Max 6", " 10 M", 1000, "1 uF", false, "4.5", "11|Secs", "..........",
         ".....!!!!."},
        {"10 M, R Max 16", " 10 M", 1000, "1 uF", false, nullptr, "11|Secs", "..........",
         ".........."},
        // Exactly R Max is not above it.
        {"6 M, R Max 6", " 10 M", 600, "1 uF", false, "4.5", "6.6|Secs", "..........",
         ".........."},
    };
    for (const Case& c : cases) {
        Form g;
        g.load();
        if (c.supply) g.pick("Combo12", c.supply);
        if (c.cmos) g.click("cmos");
        g.pick("Combo4", c.pot);
        g.moveTo("Slider3", c.wiper);
        g.type("Combo5", c.capacitor);
        EXPECT_EQ(markPattern(g, "Label96"), c.rMaxMark) << c.name;
        EXPECT_EQ(markPattern(g, "Label65"), c.shortMark) << c.name;
        EXPECT_EQ(g.text("Label58") + "|" + g.text("Label57"), c.readOut) << c.name;
    }
}

TEST_F(MonostableDisplay, TheLongestPulseRunsToItsEndInExactTenths) {
    setCircuit(" 10 M", 1000, "470 uF");
    f.tick("Timer2");
    // 10 M with 470 uF gives 1.1 * 5000 s, 5170 s, shown as 86.17 minutes.
    EXPECT_EQ(readOut(), "86.17|Mins");
    click();
    int ticks = 0;
    // The 60000 cap ends the loop should the pulse never stop.
    while (f.text("Label19") == "ON" && ticks < 60000) {
        f.tick("Timer2");
        ++ticks;
        // Half way the elapsed time is exactly 2585 and the bar exactly 50, so the tenths add up
        // without drift.
        if (ticks == 25850) {
            EXPECT_EQ(f.text("Label24"), "2585");
            EXPECT_DOUBLE_EQ(f.level("Bar2"), 50);
        }
    }
    // The pulse ends once the elapsed 5170.1 exceeds the 5170 s length.
    EXPECT_EQ(ticks, 51701);
    EXPECT_EQ(f.text("Label24"), "5170.1");
    EXPECT_EQ(f.picture("Image5"), kLedOff);
}

TEST_F(MonostableDisplay, APulseRunsOnWhileAnotherPageShows) {
    setCircuit("   1 M", 1000, "1 uF");
    click();
    // Tab 0 shows another page; the five ticks still advance the pulse to 0.5 s.
    f.selectTab("SSTab1", 0);
    for (int i = 0; i < 5; ++i) f.tick("Timer2");
    f.selectTab("SSTab1", 1);
    EXPECT_EQ(f.text("Label24"), "0.5");
    EXPECT_EQ(f.picture("Image5"), kLedOn);
}

}  // namespace
}  // namespace quorvel::monostable
