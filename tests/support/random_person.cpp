/*
 * Drives a loaded Form with random gestures and, after every single action, checks every control
 * for a state no person should be able to reach. RandomPerson sorts the window's controls by kind
 * once, then nextGesture turns one roll into a short list of actions. runRandomPerson delivers
 * each action through deliverAndCheck, which performs it, lets TypedTexts follow it and then calls
 * findUnsoundControl. TypedTexts remembers the texts the person typed, and the labels that copy
 * them, so these are excused from the number check only while still shown. replay reruns a list of
 * actions on a fresh form, and shrink cuts a failing list down with replay.
 */
#include "tests/support/random_person.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <exception>
#include <set>
#include <string_view>

namespace quorvel::testing {

namespace {

using Kind = PersonAction::Kind;

// Texts a careless or hostile person types: empty, signs and points alone, exponents out of range,
// zeros, letters.
const std::vector<std::string> kHostileTexts{
    "",   "-",     ".",     "e",   "9e999", "-5",   "0",   "00000", "abc",   "1e-9",
    " ",  "-9e99", "1e308", "E5",  "0.0.1", "+7",   "-.5", "5e+",   "-0",    "1e-99",
    "x1", "99999", "-999",  "inf", "nan",   "0x1f", "1,5", ".0001", "5E-05", "-1e3",
};

// Unit and value texts a person may type into a list's own edit field.
const std::vector<std::string> kListTexts{
    "1 uF",  "0 uF",  "10 nF",  "4.7 p", "1000 nF", "22",    "abc", "0.1 u", "1e999 pF",
    "-1 uF", "100 K", "   1 M", " 10 M", "2.2",     "0 K",   "KHz", "khz",   "Mins",
    "secs",  "uS",    "mS",     "12",    "4.5",     "1e400", "",    " ",     "-5",
};

// The list items a person picks most.
const std::set<std::string, std::less<>> kCommonItems{
    "1 uF",  "0.1 uF", "10 nF", "10 uF", "100 pF", "1 nF", "470 uF", "1 pF", "100 K", "   1 M",
    " 10 M", "  Hz",   "KHz",   "MHz",   "Secs",   "mS",   "uS",     "12",   "4.5",   "15",
};

// The picture values an Image control may show; findUnsoundControl reports any other value.
const std::set<int> kKnownPictures{0, 1, 2, 3, 47, 100, 220, 470, 1000, 2200, 4700, 10000};

// Compares whole words exactly, so case matters; "-inf" gets here because readsAsFiniteNumber does
// not see a minus followed by a letter as numeric.
bool isNonNumberWord(std::string_view word) {
    for (std::string_view bad : {"inf", "-inf", "+inf", "nan", "-nan", "+nan", "infinity"}) {
        if (word == bad) return true;
    }
    return false;
}

// Splits on spaces only, so a run of spaces yields no empty word; "   1 M" gives "1" and "M".
std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        std::size_t j = i;
        while (j < text.size() && text[j] != ' ') ++j;
        if (j > i) words.push_back(text.substr(i, j - i));
        i = j;
    }
    return words;
}

// A word that starts like a number must read as a finite one.
bool readsAsFiniteNumber(std::string_view word) {
    // from_chars takes a leading minus but not a plus, so a plus is dropped first: "+7" reads as 7
    // and passes.
    std::string_view w = word;
    if (!w.empty() && w.front() == '+') w.remove_prefix(1);
    // A word counts as numeric if it starts with a digit, or with a minus or point followed by a
    // digit or point; "abc", "e" and "-" are not numeric and pass untouched.
    const bool numeric =
        !w.empty() && (std::isdigit(static_cast<unsigned char>(w.front())) ||
                       ((w.front() == '-' || w.front() == '.') && w.size() > 1 &&
                        (std::isdigit(static_cast<unsigned char>(w[1])) || w[1] == '.')));
    if (!numeric) return true;
    double v = 0;
    const std::errc ec = std::from_chars(w.data(), w.data() + w.size(), v).ec;
    // "9e999" lands here: numeric in form, but beyond the double range.
    if (ec == std::errc::result_out_of_range) return false;
    // from_chars reads only a prefix, so "5e+" reads as 5 and "0.0.1" as 0.0, and both pass.
    if (ec != std::errc{}) return true;  // "-." and the like: no number at all
    return std::isfinite(v);
}

// A label that repeats a box's text, whole or with a unit after it.
struct TextCopy {
    std::string_view source;
    std::string_view copy;
    std::string_view suffix;
};

// Every label the handlers write with a text the person may have typed: the supply captions of
// both diagrams, and the previous capacitor each hold rescales from.
constexpr TextCopy kTextCopies[]{
    {"Combo12", "Label93", " V"},
    {"Combo12", "Label94", " V"},
    {"Combo1", "Label26", ""},
    {"Combo5", "Label29", ""},
};

// Gives the names describe prints; they match the Form methods that perform calls.
std::string kindName(Kind k) {
    switch (k) {
        case Kind::Type:
            return "type";
        case Kind::KeyUp:
            return "keyUp";
        case Kind::Pick:
            return "pick";
        case Kind::Scroll:
            return "scroll";
        case Kind::MoveTo:
            return "moveTo";
        case Kind::Click:
            return "click";
        case Kind::Press:
            return "press";
        case Kind::Release:
            return "release";
        case Kind::SelectTab:
            return "selectTab";
        case Kind::Tick:
            return "tick";
    }
    return "?";
}

}  // namespace

// Only the field the kind uses is printed: a Type of "12" into Text3 prints type(Text3, "12"), and
// a KeyUp prints keyUp(Text3).
std::string describe(const PersonAction& a) {
    std::string line = kindName(a.kind) + "(" + a.control;
    switch (a.kind) {
        case Kind::Type:
        case Kind::Pick:
            line += ", \"" + a.text + "\"";
            break;
        case Kind::Scroll:
        case Kind::MoveTo:
        case Kind::SelectTab:
            line += ", " + std::to_string(a.value);
            break;
        default:
            break;
    }
    return line + ")";
}

// Each kind maps to the Form call of the same name; an exception thrown here is caught by
// deliverAndCheck.
void perform(Form& f, const PersonAction& a) {
    switch (a.kind) {
        case Kind::Type:
            f.type(a.control, a.text);
            break;
        case Kind::KeyUp:
            f.keyUp(a.control);
            break;
        case Kind::Pick:
            f.pick(a.control, a.text);
            break;
        case Kind::Scroll:
            f.scroll(a.control, a.value);
            break;
        case Kind::MoveTo:
            f.moveTo(a.control, a.value);
            break;
        case Kind::Click:
            f.click(a.control);
            break;
        case Kind::Press:
            f.press(a.control);
            break;
        case Kind::Release:
            f.release(a.control);
            break;
        case Kind::SelectTab:
            f.selectTab(a.control, a.value);
            break;
        case Kind::Tick:
            f.tick(a.control);
            break;
    }
}

// Only Type actions record a text, but every action settles, since any handler may rewrite a box
// or one of its copies.
void TypedTexts::follow(const PersonAction& a, const Form& form) {
    if (a.kind == Kind::Type) standing_.insert_or_assign(a.control, a.text);
    settle(form);
}

// The copies are taken up before the erase, while their source entry still stands.
void TypedTexts::settle(const Form& form) {
    const Window& w = form.window();
    // A copy is taken up only while its box still holds the typed text it repeats; from then on
    // it stands by itself, since typing into the supply list runs nothing and leaves the captions
    // with the supply typed before.
    for (const TextCopy& c : kTextCopies) {
        const auto source = standing_.find(c.source);
        // Skips a copy whose box was never typed into, or no longer shows the typed text.
        if (source == standing_.end() || w.text(c.source) != source->second) continue;
        const std::string& shown = w.text(c.copy);
        // The length check together with the prefix and suffix tests means the label is exactly
        // the typed text plus the suffix: "4.5" typed into Combo12 takes up Label93 only if it
        // shows "4.5 V".
        if (shown.size() == source->second.size() + c.suffix.size() &&
            shown.starts_with(source->second) && shown.ends_with(c.suffix)) {
            standing_.insert_or_assign(std::string(c.copy), shown);
        }
    }
    std::erase_if(standing_,
                  [&w](const auto& entry) { return w.text(entry.first) != entry.second; });
}

// A control is excused only while its recorded text equals what it shows now.
bool TypedTexts::excuses(std::string_view control, std::string_view text) const {
    const auto it = standing_.find(control);
    return it != standing_.end() && it->second == text;
}

// Returns a message for the first unsound control found, in window order, or nothing if all are
// sound.
std::optional<std::string> findUnsoundControl(const Form& f, const TypedTexts& typed) {
    for (const auto& c : f.window().controls()) {
        const ControlSpec& spec = *c->spec;
        // A text still equal to the control's spec text is never word-checked, nor is a text the
        // person typed that is still shown.
        if (c->text != spec.text && !typed.excuses(spec.name, c->text)) {
            for (std::string_view word : wordsOf(c->text)) {
                if (isNonNumberWord(word) || !readsAsFiniteNumber(word))
                    return spec.name + " shows \"" + c->text + "\"";
            }
        }
        // The range checks run even when the text check passed or was excused.
        switch (spec.kind) {
            case ControlKind::ScrollBar:
                if (c->value < 0 || c->value > 1000)
                    return spec.name + " at " + std::to_string(c->value);
                break;
            case ControlKind::CheckBox:
                if (c->value != 0 && c->value != 1)
                    return spec.name + " at " + std::to_string(c->value);
                break;
            case ControlKind::ProgressBar:
                if (!(std::isfinite(c->level) && c->level >= 0 && c->level <= 100))
                    return spec.name + " at " + std::to_string(c->level);
                break;
            case ControlKind::Image:
                if (!kKnownPictures.contains(c->picture))
                    return spec.name + " shows picture " + std::to_string(c->picture);
                break;
            case ControlKind::PictureBox:
                for (const ScopeLine& l : c->drawing) {
                    if (!(std::isfinite(l.x1) && std::isfinite(l.y1) && std::isfinite(l.x2) &&
                          std::isfinite(l.y2)))
                        return spec.name + " has a line off the number line";
                }
                break;
            case ControlKind::TabControl:
                // A tab index must lie within the spec's item list, from 0 to items minus 1.
                if (c->value < 0 || c->value >= static_cast<int>(spec.items.size()))
                    return spec.name + " on tab " + std::to_string(c->value);
                break;
            default:
                break;
        }
    }
    return std::nullopt;
}

// nextGesture later reads the form's current lists and slider values through form_.
RandomPerson::RandomPerson(const Form& form, std::uint64_t seed) : rng_(seed), form_(form) {
    const Window& w = form.window();
    for (const auto& c : w.controls()) {
        const ControlSpec& s = *c->spec;
        switch (s.kind) {
            case ControlKind::TextBox:
                textBoxes_.push_back(s.name);
                break;
            case ControlKind::ComboBox:
                combos_.push_back(s.name);
                break;
            case ControlKind::ScrollBar:
                scrollBars_.push_back(s.name);
                break;
            case ControlKind::CheckBox:
                checkBoxes_.push_back(s.name);
                break;
            case ControlKind::CommandButton:
                buttons_.push_back(s.name);
                break;
            case ControlKind::Timer:
                timers_.push_back(s.name);
                break;
            case ControlKind::TabControl:
                tabs_.emplace_back(s.name, static_cast<int>(s.items.size()));
                break;
            case ControlKind::Label:
            case ControlKind::PictureBox:
                // A label or picture box is clickable only if the window handles its Click event.
                if (w.handles(s.name, Event::Click)) clickables_.push_back(s.name);
                break;
            default:
                break;
        }
    }
    // Buttons and check boxes are added after the clickable labels and picture boxes, so all three
    // share one pool for the click roll.
    for (const std::string& b : buttons_) clickables_.push_back(b);
    for (const std::string& b : checkBoxes_) clickables_.push_back(b);
}

// Uniform over 0 to n minus 1; n must be at least 1.
int RandomPerson::below(int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(rng_);
}

bool RandomPerson::chance(double p) {
    return std::uniform_real_distribution<double>(0, 1)(rng_) < p;
}

// names must not be empty.
const std::string& RandomPerson::oneOf(const std::vector<std::string>& names) {
    return names[static_cast<std::size_t>(below(static_cast<int>(names.size())))];
}

// One in five texts is hostile; of the rest, half are plausible numbers and half are random digit
// strings.
std::string RandomPerson::typedText(bool resistanceBox) {
    if (chance(0.2)) {
        std::string t = oneOf(kHostileTexts);
        if (t.size() > 5) t.resize(5);  // a person types at most five characters
        return t;
    }
    // A plausible number: one to five characters, sometimes with a decimal point.
    static const std::vector<std::string> kPlausible{
        "1",    "2",   "5",    "10",    "50",   "51",  "75",    "99.9", "99.95", "50.1",
        "100",  "470", "1000", "0.5",   "0.05", "0.1", "4.8",   "4800", "11.5",  "6510",
        "3255", "86",  "5160", "0.001", "2.2",  "4.7", "0.005", "9999", "12",    "250",
    };
    if (chance(0.5)) {
        std::string t = oneOf(kPlausible);
        // For a resistance box, three in ten plausible picks become a whole number from 0 to
        // 10000.
        if (resistanceBox && chance(0.3)) t = std::to_string(below(10001));
        return t.substr(0, 5);
    }
    // A resistance box gets one to four digits, any other box one to five.
    const int digits = 1 + below(resistanceBox ? 4 : 5);
    // Where a decimal point goes, if any: before digit `point`.
    const int point = digits < 5 && chance(0.4) ? below(digits + 1) : -1;
    std::string t;
    for (int i = 0; i < digits; ++i) {
        if (i == point) t.push_back('.');
        t.push_back(static_cast<char>('0' + below(10)));
    }
    // point equal to digits puts the point last: two digits with point 2 give "37.", with point 0
    // ".37".
    if (point == digits) t.push_back('.');
    return t;
}

// Out of every 100 rolls: 22 list picks, 24 box typings, 6 list edits, 14 slider moves, 12 clicks,
// 12 timer runs, 6 trigger actions and 4 tab changes.
std::vector<PersonAction> RandomPerson::nextGesture() {
    std::vector<PersonAction> g;
    const int roll = below(100);
    if (roll < 22) {  // pick from a list
        const std::string& combo = oneOf(combos_);
        const std::vector<std::string>& items = form_.window().control(combo).spec->items;
        // A list without items rolls a new gesture instead.
        if (items.empty()) return nextGesture();
        std::vector<std::string> common;
        for (const std::string& it : items) {
            if (kCommonItems.contains(it)) common.push_back(it);
        }
        // If the list holds any common items, seven picks in ten come from those.
        const std::string& item = !common.empty() && chance(0.7) ? oneOf(common) : oneOf(items);
        g.push_back({Kind::Pick, combo, item, 0});
    } else if (roll < 46) {  // type into a box, whole or key by key
        const std::string& box = oneOf(textBoxes_);
        const bool resistance = box == "Text1" || box == "Text2" || box == "Text3";
        const std::string text = typedText(resistance);
        // Key by key, the box is first emptied by a Type of "", then each prefix is typed and
        // followed by a KeyUp.
        if (chance(0.6)) {
            g.push_back({Kind::Type, box, "", 0});
            for (std::size_t n = 1; n <= text.size(); ++n) {
                g.push_back({Kind::Type, box, text.substr(0, n), 0});
                g.push_back({Kind::KeyUp, box, "", 0});
            }
        } else {
            g.push_back({Kind::Type, box, text, 0});
            g.push_back({Kind::KeyUp, box, "", 0});
        }
    } else if (roll < 52) {  // type into a list's own edit field
        g.push_back({Kind::Type, oneOf(combos_), oneOf(kListTexts), 0});
    } else if (roll < 66) {  // a slider: drag, nudge or jump
        const std::string& bar = oneOf(scrollBars_);
        const int at = form_.value(bar);
        const int style = below(3);
        // A drag: one to six scroll events, each moving at most 200 either way within 0 to 1000,
        // ending with a MoveTo to the last value.
        if (style == 0) {
            int v = at;
            const int steps = 1 + below(6);
            for (int i = 0; i < steps; ++i) {
                v = std::clamp(v + below(401) - 200, 0, 1000);
                g.push_back({Kind::Scroll, bar, "", v});
            }
            g.push_back({Kind::MoveTo, bar, "", v});
        } else if (style == 1) {
            // A nudge of 1 or 10 in either direction, clamped to 0 to 1000.
            const int step = chance(0.5) ? 1 : 10;
            g.push_back(
                {Kind::MoveTo, bar, "", std::clamp(at + (chance(0.5) ? step : -step), 0, 1000)});
        } else {
            g.push_back({Kind::MoveTo, bar, "", below(1001)});
        }
    } else if (roll < 78) {  // a click
        g.push_back({Kind::Click, oneOf(clickables_), "", 0});
    } else if (roll < 90) {  // time passes
        // One to eight rounds, or one to sixty in a fifth of the cases; each round ticks every
        // timer once.
        const int ticks = 1 + below(chance(0.2) ? 60 : 8);
        for (int i = 0; i < ticks; ++i) {
            for (const std::string& t : timers_) g.push_back({Kind::Tick, t, "", 0});
        }
    } else if (roll < 96) {  // the trigger, held or not, in any order
        const int style = below(4);
        // Style 0 presses Command1, lets 0 to 39 Timer2 ticks pass and releases it; style 1 only
        // presses, and styles 2 and 3 only release.
        if (style == 0) {
            g.push_back({Kind::Press, "Command1", "", 0});
            for (int i = below(40); i > 0; --i) g.push_back({Kind::Tick, "Timer2", "", 0});
            g.push_back({Kind::Release, "Command1", "", 0});
        } else {
            g.push_back({style == 1 ? Kind::Press : Kind::Release, "Command1", "", 0});
        }
    } else {  // another tab
        const auto& [tabControl, count] =
            tabs_[static_cast<std::size_t>(below(static_cast<int>(tabs_.size())))];
        g.push_back({Kind::SelectTab, tabControl, "", below(count)});
    }
    return g;
}

namespace {

// Delivers one action and checks the whole window after it: what went wrong, if anything.
std::optional<std::string> deliverAndCheck(Form& f, TypedTexts& typed, const PersonAction& a) {
    // An exception from a handler becomes the failure message, and the window is not checked after
    // it.
    try {
        perform(f, a);
    } catch (const std::exception& e) {
        return describe(a) + " threw: " + e.what();
    }
    // The check runs after follow, so a text typed by this very action is already excused.
    typed.follow(a, f);
    if (auto wrong = findUnsoundControl(f, typed)) return "after " + describe(a) + ": " + *wrong;
    return std::nullopt;
}

}  // namespace

// events counts actions, not gestures; on failure run.events is the failing action's count, which
// lets the same seed rerun exactly up to it.
PersonRun runRandomPerson(std::uint64_t seed, long events, bool keepHistory) {
    PersonRun run;
    Form f;
    f.load();
    RandomPerson person(f, seed);
    TypedTexts typed;
    while (run.events < events) {
        for (const PersonAction& a : person.nextGesture()) {
            if (keepHistory) run.history.push_back(a);
            ++run.events;
            run.failure = deliverAndCheck(f, typed, a);
            if (run.failure) return run;
            // Stops mid-gesture once the count is reached, so history keeps exactly the actions
            // delivered.
            if (run.events >= events) break;
        }
    }
    return run;
}

// Starts from a freshly loaded form and an empty TypedTexts, like runRandomPerson, and returns the
// first failure.
std::optional<std::string> replay(const std::vector<PersonAction>& actions) {
    Form f;
    f.load();
    TypedTexts typed;
    for (const PersonAction& a : actions) {
        if (auto failure = deliverAndCheck(f, typed, a)) return failure;
    }
    return std::nullopt;
}

// Removes chunks of actions for as long as the shortened list still fails replay, halving the
// chunk size after each full pass.
std::vector<PersonAction> shrink(std::vector<PersonAction> actions) {
    // The loop has no condition: the chunk starts at half the list, at least 1, and the pass with
    // chunk 1 is the last. An empty list comes back empty.
    for (std::size_t chunk = std::max<std::size_t>(actions.size() / 2, 1);; chunk /= 2) {
        for (std::size_t start = 0; start < actions.size();) {
            std::vector<PersonAction> shorter;
            shorter.reserve(actions.size());
            shorter.insert(shorter.end(), actions.begin(),
                           actions.begin() + static_cast<long>(start));
            const std::size_t end = std::min(actions.size(), start + chunk);
            shorter.insert(shorter.end(), actions.begin() + static_cast<long>(end), actions.end());
            // After a kept removal, start stays put, so the next chunk is tried at the same place:
            // for eight actions and chunk 4, dropping actions 0 to 3 is tried first, then actions
            // 4 to 7.
            if (replay(shorter)) {
                actions = std::move(shorter);
            } else {
                start += chunk;
            }
        }
        if (chunk == 1) break;
    }
    return actions;
}

}  // namespace quorvel::testing
