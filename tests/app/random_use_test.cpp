// The whole window in the hands of a person made of chance: thousands of picks, typed texts,
// drags, clicks, trigger presses and ticks from fixed seeds, the window checked after each.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/app/form_access.h"
#include "tests/support/random_person.h"

namespace quorvel::testing {
namespace {

std::string listed(const std::vector<PersonAction>& actions) {
    std::string lines;
    for (const PersonAction& a : actions) lines += "  " + describe(a) + "\n";
    return lines;
}

class RandomUse : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(RandomUse, EveryEventLeavesTheWindowSound) {
    const PersonRun run = runRandomPerson(GetParam(), 3000, true);
    if (run.failure) {
        // The few events that still show the fault, to keep as a named case.
        const std::vector<PersonAction> few = shrink(run.history);
        FAIL() << "seed " << GetParam() << ", event " << run.events << ": " << *run.failure
               << "\nshortest run found:\n"
               << listed(few);
    }
    EXPECT_EQ(run.events, 3000);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomUse,
                         ::testing::Values(1u, 2u, 3u, 5u, 8u, 13u, 21u, 34u, 55u, 89u, 144u, 233u,
                                           377u, 610u, 987u, 1597u));

TEST(RandomUseChecks, CatchWhatASoundWindowNeverShows) {
    struct Case {
        const char* control;
        const char* text;
        bool sound;
    };
    const Case cases[] = {
        {"Label50", "inf", false},  {"Label51", "1e999", false}, {"Label52", "-nan", false},
        {"Label51", "138.6", true}, {"Label50", " ", true},      {"Label71", "20+", true},
        {"Label47", "66.67", true}, {"Text1", "nan", false},     {"Text6", "1e999", false},
    };
    for (const Case& c : cases) {
        Form f;
        f.load();
        windowOf(f).store(c.control, c.text);
        EXPECT_EQ(!findUnsoundControl(f, {}).has_value(), c.sound) << c.control << " " << c.text;
    }
    Form f;
    f.load();
    windowOf(f).store("Slider1", 1001);
    EXPECT_TRUE(findUnsoundControl(f, {}).has_value());
    windowOf(f).store("Slider1", 0);
    windowOf(f).setPicture("Image4", 7);
    EXPECT_TRUE(findUnsoundControl(f, {}).has_value());
}

// A typed word stands only in the box it was typed into and in a label that copies that box, and
// only until either is written over. Each case delivers a few actions, then writes one control as
// a faulty handler would, and expects that control to be reported, or nothing for a sound window.
TEST(RandomUseChecks, ExcuseATypedWordOnlyWhereItWasTypedOrCopied) {
    using Kind = PersonAction::Kind;
    const PersonAction typeSupplyInf{Kind::Type, "Combo12", "inf", 0};
    const PersonAction toggleCmos{Kind::Click, "cmos", "", 0};
    const PersonAction typeCapacitorInf{Kind::Type, "Combo1", "inf", 0};
    struct Case {
        const char* name;
        std::vector<PersonAction> actions;
        const char* control;  // written directly afterwards, or nullptr
        const char* shown;
        bool sound;
    };
    const Case cases[] = {
        {"a read-out after a typed supply", {typeSupplyInf}, "Label50", "inf", false},
        {"the captions repeat the typed supply", {typeSupplyInf, toggleCmos}, nullptr, "", true},
        {"the captions keep it until the next toggle",
         {typeSupplyInf, toggleCmos, {Kind::Type, "Combo12", "5", 0}},
         nullptr,
         "",
         true},
        {"a caption written again after a pick",
         {typeSupplyInf, toggleCmos, {Kind::Pick, "Combo12", "9", 0}},
         "Label93",
         "inf V",
         false},
        {"a caption without its unit", {typeSupplyInf, toggleCmos}, "Label94", "inf", false},
        {"a read-out after a typed capacitor", {typeCapacitorInf}, "Label51", "inf", false},
        {"the previous capacitor repeats the typed one", {typeCapacitorInf}, nullptr, "", true},
        {"a previous capacitor beyond range",
         {{Kind::Type, "Combo5", "1e999 pF", 0}},
         nullptr,
         "",
         true},
        {"the previous capacitor after a pick",
         {typeCapacitorInf, {Kind::Pick, "Combo1", "10 nF", 0}},
         "Label26",
         "inf",
         false},
        {"a resistance box keeps its typed text",
         {{Kind::Type, "Text1", "inf", 0}, {Kind::KeyUp, "Text1", "", 0}},
         nullptr,
         "",
         true},
        {"a resistance box after its slider rewrote it",
         {{Kind::Type, "Text1", "inf", 0}, {Kind::MoveTo, "Slider1", "", 500}},
         "Text1",
         "inf",
         false},
        {"another box than the one typed into",
         {{Kind::Type, "Text4", "nan", 0}},
         "Text5",
         "nan",
         false},
    };
    for (const Case& c : cases) {
        Form f;
        f.load();
        TypedTexts typed;
        for (const PersonAction& a : c.actions) {
            perform(f, a);
            typed.follow(a, f);
        }
        if (c.control) {
            // What a faulty handler might leave; stored, so that no handler runs on it.
            windowOf(f).store(c.control, c.shown);
            // As after the event whose handler made that write.
            typed.settle(f);
        }
        const std::optional<std::string> wrong = findUnsoundControl(f, typed);
        if (c.sound) {
            EXPECT_EQ(wrong, std::nullopt) << c.name;
        } else {
            EXPECT_TRUE(wrong && wrong->starts_with(std::string(c.control) + " "))
                << c.name << ": " << wrong.value_or("nothing reported");
        }
    }
}

}  // namespace
}  // namespace quorvel::testing
