// The whole window in the hands of a person made of chance: thousands of picks, typed texts,
// drags, clicks, trigger presses and ticks from fixed seeds, the window checked after each.
#include <gtest/gtest.h>

#include <cstdint>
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
        {"Label47", "66.67", true}, {"Text1", "nan", false},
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

}  // namespace
}  // namespace quorvel::testing
