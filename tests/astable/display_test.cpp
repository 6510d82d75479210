// The Astable page's live display, tick by tick.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/form.h"
#include "model/blink.h"
#include "tests/app/form_access.h"

namespace quorvel::astable {
namespace {

struct AstableDisplay : ::testing::Test {
    AstableDisplay() { f.load(); }

    void setPots(const char* pot, int wiper) {
        for (const char* list : {"Combo2", "Combo3"}) f.pick(list, pot);
        for (const char* slider : {"Slider1", "Slider2"}) f.moveTo(slider, wiper);
    }
    // Puts raw times straight into the labels the display reads, to reach exact phase lengths.
    void setRawTimes(const char* on, const char* off) {
        windowOf(f).setText("Label1", on);
        windowOf(f).setText("Label2", off);
    }
    std::string readOuts() const {
        std::string all;
        for (const char* label : {"Label51", "Label53", "Label52", "Label54", "Label47", "Label55",
                                  "Label50", "Label56"}) {
            all += f.text(label) + "|";
        }
        return all;
    }
    Form f;
};

TEST_F(AstableDisplay, AtStartEverythingIsBlankAndTheLedBlack) {
    for (int i = 0; i < 10; ++i) f.tick("Timer1");
    EXPECT_EQ(readOuts(), " | | | | | | | |");
    EXPECT_EQ(f.picture("Image4"), kLedBlank);
    EXPECT_EQ(f.level("Bar1"), 0);
    EXPECT_EQ(f.text("Label10"), " ");
    EXPECT_TRUE(f.drawing("Picture5").empty());
    for (const char* mark : {"Label61", "Label41", "Label95"}) EXPECT_EQ(f.text(mark), " ");
}

TEST_F(AstableDisplay, ReadOutsOfTheCircuitsTimes) {
    struct Case {
        const char* pot;
        int wiper;
        const char* capacitor;
        const char* shown;
    };
    const Case cases[] = {
        {"100 K", 1000, "1 uF", "138.6|mS|69.3|mS|66.67|%|4.81|Hz|"},
        // Below 0.005 Hz the frequency shows blank while the rest shows.
        {" 10 M", 1000, "470 uF", "108.57|Mins|54.29|Mins|66.67|%| | |"},
        {"100 K", 1000, "470 pF", "65.14|uS|32.57|uS|66.67|%|10.23|KHz|"},
    };
    for (const Case& c : cases) {
        setPots(c.pot, c.wiper);
        f.type("Combo1", c.capacitor);
        f.tick("Timer1");
        EXPECT_EQ(readOuts(), c.shown) << c.pot << " " << c.capacitor;
    }
}

TEST_F(AstableDisplay, ShortPhasesShowABlackLedReloadedEveryTickAndAnEmptyBar) {
    setPots("100 K", 1000);  // OFF is 69.3 ms
    const int before = f.pictureLoads("Image4");
    for (int i = 0; i < 5; ++i) f.tick("Timer1");
    EXPECT_EQ(f.picture("Image4"), kLedBlank);
    EXPECT_EQ(f.pictureLoads("Image4"), before + 5);
    EXPECT_EQ(f.level("Bar1"), 0);
}

// Runs of the LED's On and Off pictures over many ticks, after the first full cycle.
struct LedCase {
    const char* on;
    const char* off;
    int onTicks;
    int offTicks;
};

TEST_F(AstableDisplay, EachPhaseLastsOneTickMoreThanItsWholeTenths) {
    const LedCase cases[] = {
        {"0.3", "0.2", 4, 3},
        {"0.35", "0.15", 4, 2},
        {"0.11", "0.11", 2, 2},
    };
    for (const LedCase& c : cases) {
        Form g;
        g.load();
        windowOf(g).setText("Label1", c.on);
        windowOf(g).setText("Label2", c.off);
        std::vector<int> shown;
        for (int i = 0; i < 40; ++i) {
            g.tick("Timer1");
            shown.push_back(g.picture("Image4"));
        }
        // Run lengths, skipping the first run, which began before the count was known.
        std::vector<std::pair<int, int>> runs;
        for (int picture : shown) {
            if (runs.empty() || runs.back().first != picture) runs.push_back({picture, 0});
            ++runs.back().second;
        }
        ASSERT_GT(runs.size(), 4u);
        for (std::size_t i = 1; i + 1 < runs.size(); ++i) {
            const int expected = runs[i].first == kLedOn ? c.onTicks : c.offTicks;
            EXPECT_EQ(runs[i].second, expected) << c.on << "/" << c.off << " run " << i;
        }
        // The On and Off pictures are loaded once a phase, not once a tick.
        EXPECT_EQ(g.pictureLoads("Image4"), static_cast<int>(runs.size()));
    }
}

TEST_F(AstableDisplay, ElapsedCountsAdvanceInExactTenths) {
    setRawTimes("100", "100");
    for (int i = 0; i < 30; ++i) f.tick("Timer1");
    EXPECT_EQ(f.text("Label8"), "3");
    for (int i = 0; i < 692; ++i) f.tick("Timer1");
    EXPECT_EQ(f.text("Label8"), "72.2");
}

TEST_F(AstableDisplay, TheBarFillsOnlyWhenBothPhasesAreLongerThanHalfASecond) {
    setRawTimes("1", "0.5");
    for (int i = 0; i < 20; ++i) {
        f.tick("Timer1");
        EXPECT_EQ(f.level("Bar1"), 0);
        EXPECT_EQ(f.text("Label10"), " ");
    }
    EXPECT_NE(f.picture("Image4"), kLedBlank);

    setRawTimes("1", "0.6");
    std::vector<double> levels;
    std::vector<std::string> phases;
    for (int i = 0; i < 25; ++i) {
        f.tick("Timer1");
        levels.push_back(f.level("Bar1"));
        phases.push_back(f.text("Label7"));
    }
    EXPECT_EQ(f.text("Label10"), "Voltage on Pin 6");
    EXPECT_EQ(f.text("Label11"), "1/3 Vcc");
    EXPECT_EQ(f.text("Label12"), "2/3 Vcc");
    // Climbing from 0 in the tick that enters the ON phase, falling from 100 in the tick that
    // enters the OFF phase.
    std::size_t enter = 1;
    while (enter < phases.size() && !(phases[enter] == "1" && phases[enter - 1] != "1")) ++enter;
    ASSERT_LE(enter + 13, levels.size());
    const double* start = &levels[enter];
    for (int k = 0; k <= 10; ++k) EXPECT_DOUBLE_EQ(start[k], 10.0 * k) << k;
    EXPECT_EQ(start[11], 100);
    EXPECT_DOUBLE_EQ(start[12], 100 - 100 * 0.1 / 0.6);
}

TEST_F(AstableDisplay, MarksFlashFourTicksInTen) {
    struct Case {
        const char* supply;
        const char* pot;
        int ra;
        int rb;
        const char* capacitor;
        int onMarks;
        int offMarks;
        int rMaxMarks;
    };
    const Case cases[] = {
        // 5.54 nS and 2.07 nS are shorter than the IC can make.
        {"12", "100 K", 50, 30, "1 pF", 4, 4, 0},
        {"12", " 10 M", 1000, 1000, "1 uF", 0, 0, 4},  // 20 M above R Max 16
        {"12", " 10 M", 1000, 600, "1 uF", 0, 0, 0},   // exactly R Max
        // Above R Max 6 while Rb is below its minimum and no time shows.
        {"4.5", " 10 M", 1000, 0, "1 uF", 0, 0, 4},
    };
    for (const Case& c : cases) {
        Form g;
        g.load();
        g.pick("Combo12", c.supply);
        for (const char* list : {"Combo2", "Combo3"}) g.pick(list, c.pot);
        g.moveTo("Slider1", c.ra);
        g.moveTo("Slider2", c.rb);
        g.type("Combo1", c.capacitor);
        int on = 0, off = 0, rMax = 0;
        for (int i = 0; i < 10; ++i) {
            g.tick("Timer1");
            on += g.text("Label61") == "!";
            off += g.text("Label41") == "!";
            rMax += g.text("Label95") == "!";
        }
        EXPECT_EQ(on, c.onMarks) << c.pot << " " << c.ra << " " << c.rb;
        EXPECT_EQ(off, c.offMarks) << c.pot << " " << c.ra << " " << c.rb;
        EXPECT_EQ(rMax, c.rMaxMarks) << c.pot << " " << c.ra << " " << c.rb;
    }
}

TEST_F(AstableDisplay, ANegativeCapacitorShowsNoCircuitInsteadOfStaleReadOuts) {
    setPots("100 K", 1000);
    f.tick("Timer1");
    ASSERT_EQ(f.text("Label51"), "138.6");
    f.type("Combo1", "-1 uF");
    f.tick("Timer1");
    EXPECT_EQ(readOuts(), " | | | | | | | |");
    EXPECT_EQ(f.picture("Image4"), kLedBlank);
    EXPECT_TRUE(f.drawing("Picture5").empty());
}

}  // namespace
}  // namespace quorvel::astable
