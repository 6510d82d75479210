// Every design of both pages runs again after it failed: a message left standing must never
// stop the next entry that fits from placing its parts.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/form.h"
#include "astable/frequency_design.h"
#include "tests/astable/design_fixture.h"

namespace quorvel {
namespace {

using testing_astable::designOf;

// The Monostable page's design in the form of designOf: capacitor | pot wiper.
std::string monostableDesignOf(const Form& f) {
    return f.text("Combo5") + " | " + f.text("Combo4") + " " + std::to_string(f.value("Slider3"));
}

struct Entry {
    bool pick;  // a pick from a list; otherwise typed
    const char* control;
    const char* text;
};

void enter(Form& f, const Entry& e) {
    if (e.pick) {
        f.pick(e.control, e.text);
    } else {
        f.type(e.control, e.text);
    }
}

Entry typed(const char* control, const char* text) {
    return {false, control, text};
}

Entry picked(const char* control, const char* text) {
    return {true, control, text};
}

struct RerunCase {
    const char* name;
    std::vector<Entry> toFailure;  // from a page just loaded
    const char* line;              // the design's message line
    std::string_view failure;
    Entry fits;
    std::string (*designOn)(const Form&);
    const char* design;  // what the entry that fits places
};

void PrintTo(const RerunCase& c, std::ostream* os) {
    *os << c.name;
}

class RerunAfterFailure : public ::testing::TestWithParam<RerunCase> {};

TEST_P(RerunAfterFailure, TheNextEntryThatFitsBlanksTheMessageAndPlacesItsDesign) {
    const RerunCase& c = GetParam();
    Form f;
    f.load();
    for (const Entry& e : c.toFailure) enter(f, e);
    ASSERT_EQ(f.text(c.line), c.failure);
    // A design that did nothing would leave what stands now, so it must differ from the one due.
    ASSERT_NE(c.designOn(f), c.design);

    enter(f, c.fits);
    EXPECT_EQ(f.text(c.line), " ");
    EXPECT_EQ(c.designOn(f), c.design);
}

INSTANTIATE_TEST_SUITE_P(
    BothPages, RerunAfterFailure,
    ::testing::Values(
        // From a frequency and a duty cycle: each refusal ahead of the search, and both ends of
        // a search that found no capacitor.
        RerunCase{"DutyOf50",
                  {typed("Text8", "50"), typed("Text6", "50")},
                  "Label73",
                  "Duty Cycle > 50%",
                  typed("Text8", "75"),
                  designOf,
                  "1 uF | 100 K 144 | 100 K 72"},
        RerunCase{"NoFrequency",
                  {typed("Text8", "75")},
                  "Label73",
                  "Frequency >= 0.01Hz",
                  typed("Text6", "50"),
                  designOf,
                  "1 uF | 100 K 144 | 100 K 72"},
        RerunCase{"OffTimeBelowTheFloor",
                  {picked("Combo7", "MHz"), typed("Text8", "53"), typed("Text6", "4.8")},
                  "Label73",
                  astable::kDutyCycleTooLarge,
                  typed("Text8", "51.9"),
                  designOf,
                  "2.2 pF | 100 K 52 | 100 K 657"},
        RerunCase{"NoCapacitorSmallEnough",
                  {picked("Combo7", "MHz"), typed("Text8", "50.1"), typed("Text6", "4.8")},
                  "Label73",
                  astable::kDutyCycleTooSmall,
                  typed("Text8", "51"),
                  designOf,
                  "1 pF | 100 K 60 | 1 M 147"},
        // From ON and OFF times: a time under the minimum, times in the wrong order, and a
        // search that found no capacitor.
        RerunCase{"NoOffTime",
                  {typed("Text4", "2")},
                  "Label69",
                  "OFF Time >= 0.1 uS",
                  typed("Text5", "1"),
                  designOf,
                  "1 uF | 10 M 144 | 10 M 144"},
        RerunCase{"EqualTimes",
                  {typed("Text4", "2"), typed("Text5", "2")},
                  "Label69",
                  "ON Time > OFF Time",
                  typed("Text5", "1"),
                  designOf,
                  "1 uF | 10 M 144 | 10 M 144"},
        RerunCase{"RaBelowItsMinimum",
                  {typed("Text4", "2001"), typed("Text5", "2000")},
                  "Label69",
                  "ON Time Too Small",
                  typed("Text5", "1"),
                  designOf,
                  "470 uF | 10 M 614 | 100 K 31"},
        // From an ON time: a time under the IC's shortest, and a search that found no capacitor.
        RerunCase{"OnTimeUnderTheShortest",
                  {picked("Combo11", "uS"), typed("Text7", "0.09")},
                  "Label67",
                  "ON Time >= 0.1 uS",
                  typed("Text7", "1"),
                  monostableDesignOf,
                  "100 pF | 100 K 91"},
        RerunCase{"OnTimeLacksVoltage",
                  {picked("Combo12", "4.5"), typed("Text7", "9999")},
                  "Label67",
                  "Voltage Too Low",
                  typed("Text7", "3000"),
                  monostableDesignOf,
                  "470 uF | 10 M 580"}),
    [](const ::testing::TestParamInfo<RerunCase>& info) { return info.param.name; });

}  // namespace
}  // namespace quorvel
