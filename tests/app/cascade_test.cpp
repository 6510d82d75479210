// The cascade rule, shown on a tiny window of stub handlers that log what runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/window.h"
#include "tests/app/control_rows.h"

namespace quorvel {
namespace {

using fixture::row;

// One control of each kind the tests touch, built once in a function-local static and handed to
// every fixture's Window. No test registers a handler on Mute.
const std::vector<ControlSpec>& tinyDesign() {
    static const std::vector<ControlSpec> design{
        row("Box", ControlKind::TextBox, "1"),
        row("Other", ControlKind::TextBox, "a"),
        row("Mute", ControlKind::TextBox, "m"),  // a text box without a change handler
        row("List", ControlKind::ComboBox, "x"),
        row("Bar", ControlKind::ScrollBar),
        row("Tick", ControlKind::CheckBox, "", 1),
        row("Note", ControlKind::Label, "n"),
        row("Pic", ControlKind::Image),
        row("Level", ControlKind::ProgressBar),
    };
    return design;
}

struct CascadeTest : ::testing::Test {
    Window w{tinyDesign()};
    // The order in which handler steps ran, for the tests that compare sequences.
    std::vector<std::string> log;
};

// Handlers run synchronously inside the write: Box's setText on Other runs Other's handler to its
// end, so Box's next read already sees Note's new text.
TEST_F(CascadeTest, NestedHandlerFinishesBeforeTheWritersNextStatement) {
    w.on("Other", Event::Change, [&] {
        log.push_back("Other sees " + w.text("Other"));
        w.setText("Note", "written inside");
    });
    w.on("Box", Event::Change, [&] {
        log.push_back("Box begins");
        w.setText("Other", "b");
        log.push_back("Box reads " + w.text("Note"));
    });
    w.setText("Box", "2");
    EXPECT_EQ(log,
              (std::vector<std::string>{"Box begins", "Other sees b", "Box reads written inside"}));
}

TEST_F(CascadeTest, HandlerWritingItsOwnControlRunsAgainInsideItselfAndResumes) {
    // Like an entry box clamping its own text: the inner run sees the clamped text, the outer
    // run resumes afterwards with its own working value.
    w.on("Box", Event::Change, [&] {
        const std::string seen = w.text("Box");
        log.push_back("run with " + seen);
        // Only the run that sees 150 writes, so the nested run with 99.9 writes nothing and the
        // recursion stops one level down.
        if (seen == "150") w.setText("Box", "99.9");
        log.push_back("end of run with " + seen);
    });
    w.setText("Box", "150");
    // The inner run logs both its lines before the outer run logs its end, and the outer run still
    // holds 150 in its local copy.
    EXPECT_EQ(log, (std::vector<std::string>{"run with 150", "run with 99.9",
                                             "end of run with 99.9", "end of run with 150"}));
    // The last write stands: the text stays 99.9.
    EXPECT_EQ(w.text("Box"), "99.9");
}

TEST_F(CascadeTest, WriteThatLeavesTheValueAsItWasRaisesNothing) {
    int runs = 0;
    for (const char* name : {"Box", "List", "Bar"}) w.on(name, Event::Change, [&] { ++runs; });
    w.on("Tick", Event::Click, [&] { ++runs; });
    // Each of these writes equals what the control already holds (Box "1", List "x", Bar 0 by
    // default, Tick 1), so none raises its event.
    w.setText("Box", "1");
    w.setText("List", "x");
    w.setValue("Bar", 0);
    w.setValue("Tick", 1);
    EXPECT_EQ(runs, 0);
    // Real changes raise once each, Bar's change and Tick's click: 2 in all.
    w.setValue("Bar", 7);
    w.setValue("Tick", 0);
    EXPECT_EQ(runs, 2);
}

TEST_F(CascadeTest, EachKindOfWriteRaisesOnlyItsOwnEvent) {
    std::vector<std::string> raised;
    for (const char* name : {"List", "Bar", "Tick"}) {
        // All three events are registered on every control, so any extra event would show up in
        // raised.
        for (Event e : {Event::Change, Event::Click, Event::Scroll}) {
            w.on(name, e, [&raised, name, e] {
                raised.push_back(std::string(name) + (e == Event::Change  ? " change"
                                                      : e == Event::Click ? " click"
                                                                          : " scroll"));
            });
        }
    }
    w.setText("List", "y");  // a list's text: change, never click
    w.setValue("Bar", 3);    // a scroll bar: change, never scroll
    w.setValue("Tick", 0);   // a check box: click
    EXPECT_EQ(raised, (std::vector<std::string>{"List change", "Bar change", "Tick click"}));
}

// Handlers registered here must never run; the values are still stored and read back below.
TEST_F(CascadeTest, CaptionsPicturesAndLevelsRaiseNothing) {
    int runs = 0;
    for (const char* name : {"Note", "Pic", "Level"}) {
        for (Event e : {Event::Change, Event::Click}) w.on(name, e, [&] { ++runs; });
    }
    w.setText("Note", "other");
    w.setPicture("Pic", 2);
    w.setLevel("Level", 12.5);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(w.text("Note"), "other");
    EXPECT_EQ(w.picture("Pic"), 2);
    EXPECT_DOUBLE_EQ(w.level("Level"), 12.5);
}

TEST_F(CascadeTest, ATextBoxWithoutAChangeHandlerStillTakesTheText) {
    w.setText("Mute", "new");
    EXPECT_EQ(w.text("Mute"), "new");
}

TEST_F(CascadeTest, UnknownControlsAndOutOfRangeValuesAreRefused) {
    EXPECT_THROW((void)w.text("Nowhere"), std::invalid_argument);
    EXPECT_THROW(w.setText("Nowhere", "x"), std::invalid_argument);
    // setValue on a label is refused for its kind, with invalid_argument rather than a range
    // error.
    EXPECT_THROW(w.setValue("Note", 1), std::invalid_argument);
    // Values one past each end of the scroll bar's range, 1001 and -1, throw out_of_range.
    EXPECT_THROW(w.setValue("Bar", 1001), std::out_of_range);
    EXPECT_THROW(w.setValue("Bar", -1), std::out_of_range);
}

TEST_F(CascadeTest, PrintRequestsAreCountedAndPassedOn) {
    int heard = 0;
    w.setPrintListener([&] { ++heard; });
    w.requestPrint();
    w.requestPrint();
    // Each request adds one to the count and calls the listener once.
    EXPECT_EQ(w.printRequests(), 2);
    EXPECT_EQ(heard, 2);
}

}  // namespace
}  // namespace quorvel
