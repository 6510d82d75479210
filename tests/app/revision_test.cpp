// The window's revision moves with every change a person makes, also one that runs no handler,
// so two readings of it never miss a change.
#include <gtest/gtest.h>

#include <functional>
#include <type_traits>
#include <vector>

#include "app/form.h"
#include "tests/app/form_access.h"

namespace quorvel {
namespace {

// The controls keep pointers into the table they are built from.
static_assert(!std::is_constructible_v<Window, std::vector<ControlSpec>>);
static_assert(!std::is_constructible_v<Window, const std::vector<ControlSpec>>);
static_assert(std::is_constructible_v<Window, const std::vector<ControlSpec>&>);

// Each action with the handler it raises silenced, so only the person's own change can move it.
TEST(RevisionTest, APersonsChangeMovesItEvenWhenNoHandlerWritesAnything) {
    const struct {
        const char* control;
        Event raised;
        std::function<void(Form&)> act;
    } actions[] = {
        {"Combo8", Event::Click, [](Form& f) { f.pick("Combo8", "10 uF"); }},
        {"VScroll2", Event::Scroll, [](Form& f) { f.scroll("VScroll2", 300); }},
        {"VScroll2", Event::Change, [](Form& f) { f.moveTo("VScroll2", 400); }},
        {"Check2", Event::Click, [](Form& f) { f.click("Check2"); }},
    };
    for (const auto& [control, raised, act] : actions) {
        Form f;
        f.load();
        // Its own handler, silenced: only the person's change is left to move it, and a check
        // box, whose clicks all have handlers, is tested as well as the rest.
        windowOf(f).on(control, raised, [] {});
        const std::uint64_t before = f.window().revision();
        act(f);
        EXPECT_GT(f.window().revision(), before) << control;
    }
}

}  // namespace
}  // namespace quorvel
