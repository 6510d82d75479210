// The window's revision moves with every change a person makes, also one that runs no handler,
// so two readings of it never miss a change.
#include <gtest/gtest.h>

#include <functional>
#include <type_traits>
#include <vector>

#include "app/form.h"

namespace quorvel {
namespace {

// The controls keep pointers into the table they are built from.
static_assert(!std::is_constructible_v<Window, std::vector<ControlSpec>>);
static_assert(!std::is_constructible_v<Window, const std::vector<ControlSpec>>);
static_assert(std::is_constructible_v<Window, const std::vector<ControlSpec>&>);

// Controls whose action runs no handler, so only the person's own change can move it.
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
        if (f.window().handles(control, raised)) continue;  // its handler's writes would count
        const std::uint64_t before = f.window().revision();
        act(f);
        EXPECT_GT(f.window().revision(), before) << control;
    }
}

}  // namespace
}  // namespace quorvel
