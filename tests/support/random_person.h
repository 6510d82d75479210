#pragma once
// A person at the window, made of chance: from a seed it picks list items (mostly the common
// ones), types short numbers and now and then hostile texts, types resistances key by key, drags
// and nudges the sliders, clicks whatever takes a click, presses and releases the trigger in any
// order, lets the timers tick and changes tabs. After every action the whole window is checked
// for anything a sound calculator would never show.

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/form.h"

namespace quorvel::testing {

// One event a person can make, as Form delivers it.
struct PersonAction {
    enum class Kind { Type, KeyUp, Pick, Scroll, MoveTo, Click, Press, Release, SelectTab, Tick };
    Kind kind = Kind::Tick;
    std::string control;
    std::string text;  // typed text or picked item
    int value = 0;     // scroll bar position or tab

    bool operator==(const PersonAction&) const = default;
};

// The action as one readable line, for a failure message or a kept case.
std::string describe(const PersonAction& action);

// Delivers the action to the window.
void perform(Form& form, const PersonAction& action);

// The texts a person typed that may stand in the window now. A box or a list's edit field keeps
// what was typed into it until code writes it over; the previous capacitor labels copy their list's
// text and the supply captions copy the supply list's text with " V" after it, and each copy stands
// until its label is written again. Anywhere else a typed word is no excuse.
class TypedTexts {
public:
    // Follows one delivered action: takes up what it typed and the copies it made, and drops every
    // typed text or copy that has since been written over.
    void follow(const PersonAction& action, const Form& form);

    // After every event: takes up the copies it made and drops what it wrote over.
    void settle(const Form& form);

    // Whether `text`, shown by `control`, is a typed text still standing there.
    bool excuses(std::string_view control, std::string_view text) const;

private:
    // Per control, the typed text or copy it may show; an entry goes when the control shows
    // anything else, so a later write of the same text by code is not excused by an old typing.
    std::map<std::string, std::string, std::less<>> standing_;
};

// The first thing the window shows that it never should: an infinity or not-a-number in any
// text, a number that does not read back as finite, a scroll bar outside 0 to 1000, a bar
// outside 0 to 100, a check box neither 0 nor 1, a scope line off the number line, or a picture
// that is none of the window's bitmaps. Only a typed text standing where it was typed or copied
// may read as it likes.
std::optional<std::string> findUnsoundControl(const Form& form, const TypedTexts& typed);

class RandomPerson {
public:
    // Learns the controls, their kinds and lists from the loaded window.
    RandomPerson(const Form& form, std::uint64_t seed);

    // The next gesture: one action, or a few that belong together (a drag, typing key by key, a
    // burst of ticks, a press held over ticks).
    std::vector<PersonAction> nextGesture();

private:
    std::string typedText(bool resistanceBox);
    const std::string& oneOf(const std::vector<std::string>& names);
    int below(int n);
    bool chance(double p);

    std::mt19937_64 rng_;
    std::vector<std::string> textBoxes_, combos_, scrollBars_, checkBoxes_, clickables_, buttons_,
        timers_;
    std::vector<std::pair<std::string, int>> tabs_;  // tab control, number of tabs
    const Form& form_;
};

// What one run found.
struct PersonRun {
    long events = 0;  // actions delivered
    std::optional<std::string> failure;
    std::vector<PersonAction> history;  // every action up to and including the failing one
};

// A fresh window, loaded, then `events` actions of the person with this seed, checked after each.
// The history is kept only when `keepHistory` is set.
PersonRun runRandomPerson(std::uint64_t seed, long events, bool keepHistory);

// Delivers the actions to a fresh loaded window, checking after each; the first failure.
std::optional<std::string> replay(const std::vector<PersonAction>& actions);

// A shorter list of actions that still fails, found by leaving out runs of actions.
std::vector<PersonAction> shrink(std::vector<PersonAction> actions);

}  // namespace quorvel::testing
