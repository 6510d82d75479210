// Typed resistances and computed placements, on the Astable page's Ra and Rb.
#include "app/resistance_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/form.h"
#include "app/potentiometer.h"
#include "astable/recalc.h"
#include "tests/app/form_access.h"

namespace quorvel {
namespace {

// The pot, wiper, box and unit of Ra, as one text.
std::string raOf(const Form& f) {
    // The pot text is kept exactly as the list holds it, so padding such as "   1 M" shows in the
    // expected strings.
    return f.text("Combo2") + "|" + std::to_string(f.value("Slider1")) + "|" + f.text("Text1") +
           "|" + f.text("Label16");
}

// Starts each test from a loaded form; typeKeys pairs typing with the key-up that a keystroke
// raises.
struct ResistanceEntryTest : ::testing::Test {
    ResistanceEntryTest() { f.load(); }
    void typeKeys(const char* box, const char* text) {
        f.type(box, text);
        f.keyUp(box);
    }
    std::string ra() const { return raOf(f); }
    Form f;
};

struct TypedCase {
    const char* typed;
    const char* result;  // pot|wiper|box|unit
};

// A full wiper is 1000 steps. 100.5 K is past the 100 K pot, so it goes on the 1 M pot at 1 K a
// step: 100.5 rounds half-even to 100 and is shown as 100 K. 1005 K is 100.5 steps of 10 K on the
// 10 M pot, again 100, and is shown as 1 M.
TEST_F(ResistanceEntryTest, KilohmEntries) {
    const TypedCase cases[] = {
        {"100", "100 K|1000|100|K"},   {"100.5", "   1 M|100|100|K"},  // 100.5 goes to the even 100
        {"999.4", "   1 M|999|999|K"}, {"999.5", "   1 M|1000|1|M"},  {"1000", "   1 M|1000|1|M"},
        {"1005", " 10 M|100|1|M"},     {"10000", " 10 M|1000|10|M"},  {"0.5", "100 K|5|0.5|K"},
    };
    for (const TypedCase& c : cases) {
        // A fresh form for each case keeps a unit switched to M by one case from carrying into the
        // next.
        Form g;
        g.load();
        g.type("Text1", c.typed);
        g.keyUp("Text1");
        EXPECT_EQ(raOf(g), c.result) << c.typed;
    }
}

// Typing 1000 first turns the unit to M, so each case is read in megohms: 0.005 M is 5 K, which is
// 50 steps on the 100 K pot.
TEST_F(ResistanceEntryTest, MegohmEntries) {
    const TypedCase cases[] = {
        {"10", " 10 M|1000|10|M"},
        {"2.5", " 10 M|250|2.5|M"},
        {"0.1", "100 K|1000|100|K"},
        {"0.005", "100 K|50|5|K"},
    };
    for (const TypedCase& c : cases) {
        Form g;
        g.load();
        g.type("Text1", "1000");
        g.keyUp("Text1");
        ASSERT_EQ(g.text("Label16"), "M");
        g.type("Text1", c.typed);
        g.keyUp("Text1");
        EXPECT_EQ(raOf(g), c.result) << c.typed;
    }
}

// From 47 K (100 K pot, wiper 470), each refused entry leaves pot, wiper, box and unit unchanged
// yet still blanks Label73; in megohms, 10.01 and 1000 are refused.
TEST_F(ResistanceEntryTest, RefusedEntriesPutTheShownTextBackAndChangeNothing) {
    typeKeys("Text1", "47");
    const std::string kilohms = ra();
    // Too large, or negative: a wiper cannot go below 0.
    for (const char* typed : {"10001", "-5", "-0.5"}) {
        windowOf(f).setText("Label73", "msg");
        typeKeys("Text1", typed);
        EXPECT_EQ(ra(), kilohms) << typed;
        EXPECT_EQ(f.text("Label73"), " ") << typed;
    }
    typeKeys("Text1", "2000");
    const std::string megohms = ra();
    for (const char* typed : {"10.01", "-1", "1000"}) {
        typeKeys("Text1", typed);
        EXPECT_EQ(ra(), megohms) << typed;
    }
}

// None of these places anything: the pot stays at 100 K with wiper 470, the typed text stays in
// the box, and all three message lines are blanked.
TEST_F(ResistanceEntryTest, ANumberlessOrZeroBoxKeepsItsTextAndOnlyClearsMessages) {
    typeKeys("Text1", "47");
    // A number beyond the double range reads as no number.
    for (const char* typed : {"0", "0.", "", "abc", "-", "9e999"}) {
        for (const char* line : {"Label73", "Label69", "Label27"}) windowOf(f).setText(line, "m");
        typeKeys("Text1", typed);
        EXPECT_EQ(f.text("Combo2"), "100 K") << typed;
        EXPECT_EQ(f.value("Slider1"), 470) << typed;
        EXPECT_EQ(f.text("Text1"), typed);
        EXPECT_EQ(f.text("Label73") + f.text("Label69") + f.text("Label27"), "   ") << typed;
    }
}

// "12." and "12.34" land on the wiper already set (120, then 123.4 rounded to 123), so the box
// keeps the typed text; Label14 follows the wiper and reads 12.3.
TEST_F(ResistanceEntryTest, KeyByKeyTheBoxIsRewrittenOnlyWhenTheWiperMoves) {
    struct Key {
        const char* text;
        int wiper;
        const char* box;
    };
    const Key kilohms[] = {
        {"1", 10, "1"},        {"12", 120, "12"},       {"12.", 120, "12."},
        {"12.3", 123, "12.3"}, {"12.34", 123, "12.34"},
    };
    for (const Key& k : kilohms) {
        typeKeys("Text1", k.text);
        EXPECT_EQ(f.value("Slider1"), k.wiper) << k.text;
        EXPECT_EQ(f.text("Text1"), k.box) << k.text;
    }
    EXPECT_EQ(f.text("Label14"), "12.3");

    typeKeys("Text1", "1005");  // now on " 10 M" in megohms
    // 1.255 M is 125.5 steps of 10 K, rounded half-even to 126; the wiper moves, so the box is
    // rewritten from it as 1.26.
    const Key megohms[] = {{"1.25", 125, "1.25"}, {"1.255", 126, "1.26"}};  // 125.5 to even 126
    for (const Key& k : megohms) {
        typeKeys("Text1", k.text);
        EXPECT_EQ(f.value("Slider1"), k.wiper) << k.text;
        EXPECT_EQ(f.text("Text1"), k.box) << k.text;
    }
}

// A key-up that changes no control still recomputes the page, so the stale picture and the stale
// time are put back.
TEST_F(ResistanceEntryTest, AnEntryRecomputesThePageEvenWhenNoControlChanged) {
    typeKeys("Text2", "100");
    ASSERT_EQ(f.value("Slider2"), 1000);
    typeKeys("Text1", "50");
    EXPECT_EQ(f.text("Label1"), "0.10395");
    EXPECT_EQ(f.text("Label44"), " ");
    // A stale picture and stale times are put right by a key that changes nothing.
    windowOf(f).setPicture("Image1", 47);
    windowOf(f).setText("Label1", "stale");
    f.keyUp("Text1");
    EXPECT_EQ(f.picture("Image1"), 100);
    EXPECT_EQ(f.text("Label1"), "0.10395");
}

// 0.04 K is 0.4 steps, which gives wiper 0; that is below Ra's 5 K minimum, so the warning shows
// and no time does.
TEST_F(ResistanceEntryTest, TooSmallAnEntryShowsTheWarningAndNoTimes) {
    typeKeys("Text2", "100");
    typeKeys("Text1", "0.04");
    EXPECT_EQ(f.value("Slider1"), 0);
    EXPECT_EQ(f.text("Label44"), "Ra >= 5K");
    EXPECT_EQ(f.text("Label1"), " ");
}

TEST_F(ResistanceEntryTest, TheRbBoxDrivesRbOnly) {
    typeKeys("Text2", "2.2");
    EXPECT_EQ(f.text("Combo3"), "100 K");
    EXPECT_EQ(f.value("Slider2"), 22);
    EXPECT_EQ(f.text("Label45"), "Rb >= 3K");
    EXPECT_EQ(f.value("Slider1"), 0);
    EXPECT_EQ(f.text("Text1"), "0");
}

// Above 1 M the 10 M pot is used at 100 steps a megohm; above 0.1 M up to 1 M the 1 M pot at 1000;
// at 0.1 M and under the 100 K pot at 10000. Halves go to even: 1.125 gives 112, 1.375 gives 138
// and 0.00625 gives 62.
TEST_F(ResistanceEntryTest, PlacementBandsAndHalfEvenWipers) {
    struct Case {
        double megohms;
        const char* pot;
        int wiper;
    };
    const Case cases[] = {
        {2.35, "10 M", 235},  {1.01, "10 M", 101},   {10, "10 M", 1000},   {1.125, "10 M", 112},
        {1.375, "10 M", 138}, {1, "1 M", 1000},      {0.101, "1 M", 101},  {0.2505, "1 M", 250},
        {0.1, "100 K", 1000}, {0.012, "100 K", 120}, {0.005, "100 K", 50}, {0.00625, "100 K", 62},
    };
    for (const Case& c : cases) {
        placeResistance(windowOf(f), c.megohms, astable::kRaPot);
        EXPECT_EQ(f.text("Combo2"), c.pot) << c.megohms;
        EXPECT_EQ(f.value("Slider1"), c.wiper) << c.megohms;
    }
}

// The list shows "   1 M" but placing writes "1 M", a different text, so the pot handler runs:
// Label27 is blanked and the box is rewritten even though the wiper stays at 500.
TEST_F(ResistanceEntryTest, PlacingOverTheListsOwnMegohmTextRunsThePotHandler) {
    f.pick("Combo2", "   1 M");
    f.moveTo("Slider1", 500);
    windowOf(f).setText("Label27", "Unable To Hold");
    placeResistance(windowOf(f), 0.5, astable::kRaPot);
    EXPECT_EQ(f.text("Combo2"), "1 M");
    EXPECT_EQ(f.value("Slider1"), 500);
    EXPECT_EQ(f.text("Label27"), " ");
    EXPECT_EQ(f.text("Text1"), "500");
}

TEST_F(ResistanceEntryTest, PlacementRecomputesThePageThroughItsHandlers) {
    placeResistance(windowOf(f), 0.1, astable::kRaPot);
    placeResistance(windowOf(f), 0.05, astable::kRbPot);
    EXPECT_EQ(f.text("Text1"), "100");
    EXPECT_EQ(f.text("Text2"), "50");
    EXPECT_EQ(f.text("Label1"), "0.10395");
    EXPECT_EQ(f.text("Label2"), "0.03465");
}

}  // namespace
}  // namespace quorvel
