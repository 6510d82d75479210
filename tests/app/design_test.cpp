// Writing a design and holding the output, on a few hand-made controls whose handlers log.
#include "app/design.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/hold.h"
#include "app/potentiometer.h"
#include "astable/recalc.h"
#include "control_rows.h"
#include "model/potentiometer.h"

namespace quorvel {
namespace {

using fixture::row;

// Each pot list is followed by its wiper slider. Check1 starts ticked, and Label26 holds the last
// capacitor, "1 uF".
std::vector<ControlSpec> designRows() {
    return {
        row("Combo1", ControlKind::ComboBox, "1 uF"),
        row("Combo2", ControlKind::ComboBox, "100 K"),
        row("Slider1", ControlKind::ScrollBar),
        row("Combo3", ControlKind::ComboBox, "100 K"),
        row("Slider2", ControlKind::ScrollBar),
        row("Check1", ControlKind::CheckBox, "", 1),
        row("Label26", ControlKind::Label, "1 uF"),
        row("Label27", ControlKind::Label, " "),
        row("Label73", ControlKind::Label, "message"),
    };
}

// The hold check box, its message label, the capacitor list and the label remembering the last
// capacitor, in the roles the tests below use them in.
constexpr HoldControls kHold{"Check1", "Label27", "Combo1", "Label26"};

struct DesignTest : ::testing::Test {
    // rows is declared before w, so it is built first and w can take it in the initializer list.
    // Each handler logs its control's new value.
    DesignTest() : w(rows) {
        for (const char* name : {"Combo1", "Combo2", "Combo3"}) {
            w.on(name, Event::Change,
                 [this, name] { log.push_back(std::string(name) + "=" + w.text(name)); });
        }
        for (const char* name : {"Slider1", "Slider2"}) {
            w.on(name, Event::Change, [this, name] {
                log.push_back(std::string(name) + "=" + std::to_string(w.value(name)));
            });
        }
        // The hold box's own handler blanks the page's messages, as the pages' handlers do.
        w.on("Check1", Event::Click, [this] {
            log.push_back("Check1=" + std::to_string(w.value("Check1")));
            w.setText("Label27", " ");
            w.setText("Label73", " ");
        });
    }
    std::vector<ControlSpec> rows = designRows();
    Window w;
    std::vector<std::string> log;
};

TEST_F(DesignTest, WritesTheCapacitorOnlyWhenChosenThenEachPotBeforeItsWiper) {
    // Capacitor index 13 gives "10 nF". Combo2 already holds "100 K", so it logs nothing. A
    // wiper's position over 1000, times its pot, gives the value: 61/1000 × 0.1 M = 0.0061 M, and
    // 150/1000 × 1 M = 0.15 M.
    writeDesign(w, "Combo1", 13, {{0.0061, astable::kRaPot}, {0.15, astable::kRbPot}});
    EXPECT_EQ(
        log, (std::vector<std::string>{"Combo1=10 nF", "Slider1=61", "Combo3=1 M", "Slider2=150"}));
    log.clear();
    // With no capacitor index, Combo1 is not written and keeps "10 nF"; both pots change, so all
    // four writes log.
    writeDesign(w, "Combo1", std::nullopt, {{4.55, astable::kRaPot}, {0.0072, astable::kRbPot}});
    EXPECT_EQ(log, (std::vector<std::string>{"Combo2=10 M", "Slider1=455", "Combo3=100 K",
                                             "Slider2=72"}));
    EXPECT_EQ(w.text("Combo1"), "10 nF");
}

TEST_F(DesignTest, AcceptedHoldPlacesBothAndRemembersThePick) {
    w.setText("Combo1", "10 uF");
    log.clear();
    const double ratio = holdRatio(w, kHold);
    // Previous pick over new pick: 1 uF / 10 uF = 0.1.
    EXPECT_DOUBLE_EQ(ratio, 0.1);
    // 50 and 30 kilohms scaled to exactly the two minimums: accepted.
    EXPECT_TRUE(holdOutput(w, kHold, ratio,
                           {{50, kRaMin, astable::kRaPot}, {30, kRbMin, astable::kRbPot}}));
    EXPECT_EQ(log, (std::vector<std::string>{"Slider1=50", "Slider2=30"}));
    // An accepted hold stores the new pick in Label26, and Check1 stays ticked.
    EXPECT_EQ(w.text("Label26"), "10 uF");
    EXPECT_EQ(w.value("Check1"), 1);
}

TEST_F(DesignTest, FailedHoldUnticksFirstThenShowsItsMessageAndPlacesNothing) {
    // The new pick is a tenth of the previous "1 uF", so holdRatio gives 10.
    w.setText("Combo1", "0.1 uF");
    log.clear();
    // Ra 2 megohms times 10 leaves the pot's range; Rb alone would fit.
    EXPECT_FALSE(holdOutput(w, kHold, holdRatio(w, kHold),
                            {{2000, kRaMin, astable::kRaPot}, {30, kRbMin, astable::kRbPot}}));
    // Unticking runs Check1's handler, which blanks Label27 and Label73. The message is written
    // after it, so only Label27 shows it.
    EXPECT_EQ(log, (std::vector<std::string>{"Check1=0"}));
    EXPECT_EQ(w.text("Label27"), "Unable To Hold");
    EXPECT_EQ(w.text("Label73"), " ");
    // Nothing is placed, and Label26 keeps the old pick.
    EXPECT_EQ(w.text("Label26"), "1 uF");
}

TEST_F(DesignTest, PreviousCapacitorWithoutANumberFailsTheHold) {
    w.setText("Label26", "abc");
    // A previous pick without a number gives a ratio of 0, and the hold then fails with its
    // message.
    EXPECT_EQ(holdRatio(w, kHold), 0);
    EXPECT_FALSE(holdOutput(w, kHold, 0, {{100, kRaMin, astable::kRaPot}}));
    EXPECT_EQ(w.text("Label27"), "Unable To Hold");
}

}  // namespace
}  // namespace quorvel
