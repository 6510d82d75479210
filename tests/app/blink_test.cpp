#include "app/blink.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/window.h"
#include "tests/app/control_rows.h"

namespace quorvel {
namespace {

using fixture::row;

class HelpBlinkTest : public ::testing::Test {
protected:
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
        marks += mark == "!" ? '!' : mark == " " ? '.' : '?';
        if (tick == 2) {
            EXPECT_EQ(w.text("Label98"), " 2");
        }
        if (tick == 10) {
            EXPECT_EQ(w.text("Label98"), " 0");
        }
    }
    EXPECT_EQ(marks, ".....!!!!......!!!!.");
}

TEST_F(HelpBlinkTest, CounterStillHoldingItsDesignCaptionStartsFromZero) {
    w.setText("Label98", "Label98");
    EXPECT_EQ(advanceBlinkCounter(w, "Label98"), 1);
    EXPECT_EQ(w.text("Label98"), " 1");
}

}  // namespace
}  // namespace quorvel
