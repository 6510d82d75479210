// The window's list of changed controls: the view refreshes only what it names, so a write that
// changes a control and is missing from it leaves a widget showing an old value.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/window.h"
#include "tests/app/control_rows.h"

namespace quorvel {
namespace {

using fixture::row;

// Like the cascade tests' design, but Bar starts at 10 and a PictureBox named Scope takes drawn
// lines.
const std::vector<ControlSpec>& smallDesign() {
    static const std::vector<ControlSpec> design{
        row("Box", ControlKind::TextBox, "1"),
        row("Other", ControlKind::TextBox, "a"),
        row("List", ControlKind::ComboBox, "x"),
        row("Bar", ControlKind::ScrollBar, "", 10),
        row("Tick", ControlKind::CheckBox, "", 1),
        row("Note", ControlKind::Label, "n"),
        row("Pic", ControlKind::Image),
        row("Level", ControlKind::ProgressBar),
        row("Scope", ControlKind::PictureBox),
    };
    return design;
}

// Drains the window's change list and returns the control names in the order they were listed.
std::vector<std::string> taken(Window& w) {
    std::vector<const Control*> changes;
    w.takeChanges(changes);
    std::vector<std::string> names;
    for (const Control* c : changes) names.push_back(c->spec->name);
    return names;
}

// One line for Scope, enough to make its drawing non-empty.
constexpr ScopeLine kLine{0, 0, 10, 10, 0xFF0000};

// Each case runs on a fresh window, so one case's writes cannot list a control for another.
TEST(ChangesTest, AWriteListsItsControlExactlyWhenItChangesWhatTheControlHolds) {
    using Names = std::vector<std::string>;
    const struct {
        const char* what;
        std::function<void(Window&)> write;
        Names listed;
    } cases[] = {
        {"new label text", [](Window& w) { w.setText("Note", "m"); }, {"Note"}},
        {"same label text", [](Window& w) { w.setText("Note", "n"); }, {}},
        {"new scroll value", [](Window& w) { w.setValue("Bar", 11); }, {"Bar"}},
        {"same scroll value", [](Window& w) { w.setValue("Bar", 10); }, {}},
        {"check box cleared", [](Window& w) { w.setValue("Tick", 0); }, {"Tick"}},
        {"new level", [](Window& w) { w.setLevel("Level", 40.5); }, {"Level"}},
        {"same level", [](Window& w) { w.setLevel("Level", 0); }, {}},
        {"new picture", [](Window& w) { w.setPicture("Pic", 7); }, {"Pic"}},
        {"same picture again", [](Window& w) { w.setPicture("Pic", 0); }, {}},
        {"clear of an empty drawing", [](Window& w) { w.clearDrawing("Scope"); }, {}},
        {"a line, cleared again",
         [](Window& w) {
             // Drawing and then clearing still lists Scope, unlike clearing a drawing that was
             // already empty.
             w.drawLine("Scope", kLine);
             w.clearDrawing("Scope");
         },
         {"Scope"}},
        {"picked text", [](Window& w) { w.store("List", std::string_view("y")); }, {"List"}},
        {"same picked text", [](Window& w) { w.store("List", std::string_view("x")); }, {}},
        {"dragged value", [](Window& w) { w.store("Bar", 500); }, {"Bar"}},
        {"same dragged value", [](Window& w) { w.store("Bar", 10); }, {}},
        {"two writes to one control",
         [](Window& w) {
             w.setText("Note", "m");
             w.setLevel("Level", 1);
             // Note returns to its starting "n" yet stays listed, once and ahead of Level: the
             // list records any change since the last take, not the net result.
             w.setText("Note", "n");
         },
         {"Note", "Level"}},
    };
    for (const auto& c : cases) {
        Window w{smallDesign()};
        // Read before the write, so the test can tell whether the revision moved.
        const std::uint64_t before = w.revision();
        c.write(w);
        EXPECT_EQ(taken(w), c.listed) << c.what;
        // The revision tells a view the same: it moves exactly when something is listed.
        EXPECT_EQ(w.revision() != before, !c.listed.empty()) << c.what;
    }
}

// Box is listed when its value is stored, before its handler runs. Level, and the nested write of
// Box, find the value already so and add nothing. Note's second write finds Note already listed,
// so Note keeps its place after Other.
TEST(ChangesTest, AHandlersCascadeListsEveryControlItChangedOnceInTheOrderOfFirstChange) {
    Window w{smallDesign()};
    w.on("Other", Event::Change, [&] {
        w.setText("Note", "written inside");
        w.setText("Box", "2");  // already so: no change
    });
    w.on("Box", Event::Change, [&] {
        w.setLevel("Level", 0);  // already so
        w.setText("Other", "b");
        w.setPicture("Pic", 3);
        w.setText("Note", "written after");
    });
    w.setText("Box", "2");
    EXPECT_EQ(taken(w), (std::vector<std::string>{"Box", "Other", "Note", "Pic"}));
}

TEST(ChangesTest, TakingTheChangesEmptiesTheListAndAControlChangedAgainIsListedAgain) {
    Window w{smallDesign()};
    w.setText("Note", "m");
    // Prefilled to show that takeChanges replaces the vector's contents rather than appending to
    // them.
    std::vector<const Control*> changes{&w.control("Box")};  // what a caller held before
    w.takeChanges(changes);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], &w.control("Note"));

    // Taking emptied the window's list, so a second take returns nothing.
    EXPECT_TRUE(taken(w).empty());
    w.setText("Note", "n");
    // After a take, changing Note back lists it again.
    EXPECT_EQ(taken(w), std::vector<std::string>{"Note"});
}

}  // namespace
}  // namespace quorvel
