/*
 * Tests the help-page blink. Each tick advances a counter, held as text in Label98, and shows or
 * blanks the mark in Label97 according to where that counter stands. The fixture builds a bare
 * Window from just those two label rows, so its tests reach only the two blink functions. The last
 * test instead loads a full Form, raises a warning on each page and runs that page's timer. On
 * every tick it checks that each mark appears in the change list exactly when its text moved.
 */
#include "app/blink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/form.h"
#include "app/window.h"
#include "tests/app/control_rows.h"

namespace quorvel {
namespace {

using fixture::row;

class HelpBlinkTest : public ::testing::Test {
protected:
    // Label98 starts at "0", as the load step leaves it; Label97 has no design text.
    std::vector<ControlSpec> design{
        row("Label98", ControlKind::Label, "0"),
        row("Label97", ControlKind::Label),
    };
    Window w{design};
};

TEST_F(HelpBlinkTest, MarkShowsOnTicksSixToNineOfEveryTen) {
    std::string marks;
    for (int tick = 1; tick <= 20; ++tick) {
        onHelpBlinkTick(w);
        const std::string& mark = w.text("Label97");
        // Anything other than "!" or a single blank becomes '?', so an empty or stray mark fails
        // the comparison below instead of passing as blank.
        marks += mark == "!" ? '!' : mark == " " ? '.' : '?';
        // The counter is written with a leading blank, so tick 2 reads " 2", not "2".
        if (tick == 2) {
            EXPECT_EQ(w.text("Label98"), " 2");
        }
        // The tenth tick wraps the counter from 9 back to 0, which is why the pattern repeats
        // every ten ticks.
        if (tick == 10) {
            EXPECT_EQ(w.text("Label98"), " 0");
        }
    }
    // Ticks 6 to 9 and 16 to 19 show the mark; tick 20 brings the counter to 0 again with the mark
    // blank.
    EXPECT_EQ(marks, ".....!!!!......!!!!.");
}

TEST_F(HelpBlinkTest, CounterStillHoldingItsDesignCaptionStartsFromZero) {
    // The design caption is no number, so the counter reads it as zero and one step gives 1.
    w.setText("Label98", "Label98");
    EXPECT_EQ(advanceBlinkCounter(w, "Label98"), 1);
    EXPECT_EQ(w.text("Label98"), " 1");
}

// The view repaints only what a tick lists as changed, so a mark that shows on consecutive ticks
// and is written blank and back on each would be repainted for nothing, ten times a second.
TEST(BlinkMarks, AMarkThatStaysAsItWasOnATickIsNoChange) {
    const struct {
        const char* what;
        std::function<void(Form&)> setUp;
        const char* timer;
        std::vector<const char*> marks;
    } cases[] = {
        {"Help page", [](Form&) {}, "Timer3", {"Label97"}},
        // 5.54 nS and 2.07 nS are shorter than the IC can make.
        {"Astable times too short",
         [](Form& f) {
             // Both pots are set to 100 K; with the two wipers and 1 pF typed into Combo1, this is
             // the setting the comment above measures, one mark per time.
             for (const char* list : {"Combo2", "Combo3"}) f.pick(list, "100 K");
             f.moveTo("Slider1", 50);
             f.moveTo("Slider2", 30);
             f.type("Combo1", "1 pF");
         },
         "Timer1",
         {"Label61", "Label41"}},
        {"Astable above R Max",
         [](Form& f) {
             // Both pots are set to their last item, with both wipers at 1000.
             for (const char* list : {"Combo2", "Combo3"}) f.pick(list, " 10 M");
             f.moveTo("Slider1", 1000);
             f.moveTo("Slider2", 1000);
         },
         "Timer1",
         {"Label95"}},
        {"Monostable pulse too short",
         [](Form& f) {
             f.pick("Combo4", "100 K");
             f.moveTo("Slider3", 50);
             f.type("Combo5", "1 pF");
         },
         "Timer2",
         {"Label65"}},
        {"Monostable above R Max",
         [](Form& f) {
             // Combo12 is picked before the pot and wiper, so the later writes see it.
             f.pick("Combo12", "4.5");
             f.pick("Combo4", " 10 M");
             f.moveTo("Slider3", 1000);
         },
         "Timer2",
         {"Label96"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Form f;
        f.load();
        c.setUp(f);
        std::vector<const Control*> changes;
        // Drains what load and setUp changed, so the first tick's list holds only that tick's own
        // writes.
        f.takeChanges(changes);
        std::vector<int> stayedShown(c.marks.size(), 0);
        for (int tick = 1; tick <= 20; ++tick) {
            std::vector<std::string> before;
            // Each mark's text before the tick, to tell a real change from a rewrite of the same
            // text.
            for (const char* mark : c.marks) before.push_back(f.text(mark));
            f.tick(c.timer);
            f.takeChanges(changes);
            for (std::size_t i = 0; i < c.marks.size(); ++i) {
                const bool listed = std::any_of(changes.begin(), changes.end(), [&](auto* changed) {
                    return changed->spec->name == c.marks[i];
                });
                const bool stayed = f.text(c.marks[i]) == before[i];
                // A mark must be listed exactly when its text differs from what it was before the
                // tick.
                EXPECT_EQ(listed, !stayed) << c.marks[i] << " on tick " << tick;
                // Counts ticks on which a shown mark stayed "!"; the bool adds as 0 or 1.
                stayedShown[i] += stayed && before[i] == "!";
            }
        }
        // Three of the four showing ticks of a blink keep the mark: the case must reach them.
        for (std::size_t i = 0; i < c.marks.size(); ++i) {
            // Twenty ticks hold two blinks with three kept-mark ticks each: 2 × 3 = 6.
            EXPECT_EQ(stayedShown[i], 6) << c.marks[i];
        }
    }
}

}  // namespace
}  // namespace quorvel
