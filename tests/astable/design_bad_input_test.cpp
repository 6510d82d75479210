// Whatever is typed into the design entries, with any capacitor and any unit, no control ends up
// showing an infinity or a not-a-number.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/form.h"

namespace quorvel::astable {
namespace {

// Empty, zero, negative zero, negative, near the top of the double range, past it, far below it,
// large, small and a lone exponent letter; the loops cross every entry with every other.
const std::vector<std::string> kTyped{"",      "0",     "-1",     "1e308", "9e999",
                                      "1e-99", "99999", "0.0001", "e",     "-0"};
// Capacitor texts that read as zero, as no number, as tiny, as huge or as negative, beside two
// ordinary values.
const std::vector<std::string> kCapacitors{"1 uF",    "0 uF",  "abc", "1e-99 uF",
                                           "9e99 uF", "-1 uF", "1 pF"};

// The first control, other than the entries a person typed into, that shows inf or nan.
std::string firstNonNumber(const Form& f) {
    // The typed entries, the capacitor box and Label26 are skipped because they may repeat what
    // was typed.
    for (const std::string& name : f.controlNames()) {
        if (name == "Text4" || name == "Text5" || name == "Text6" || name == "Text8" ||
            name == "Combo1" || name == "Label26") {
            continue;
        }
        const std::string& text = f.text(name);
        if (text.find("inf") == std::string::npos && text.find("nan") == std::string::npos) {
            continue;
        }
        // The substring search is only a quick filter; a control counts only when a whole word is
        // one of these spellings.
        std::istringstream words(text);
        std::string word;
        while (words >> word) {
            for (const char* bad : {"inf", "-inf", "+inf", "nan", "-nan", "+nan"}) {
                if (word == bad) return name + " shows " + f.text(name);
            }
        }
    }
    return "";
}

TEST(DesignBadInput, TimesEntriesNeverShowInfOrNan) {
    for (const std::string& capacitor : kCapacitors) {
        for (const char* unit : {"uS", "mS", "Secs", "Mins"}) {
            Form f;
            f.load();
            f.type("Combo1", capacitor);
            f.pick("Combo9", unit);
            f.pick("Combo10", unit);
            for (const std::string& on : kTyped) {
                f.type("Text4", on);
                for (const std::string& off : kTyped) {
                    f.type("Text5", off);
                    // The Timer1 tick after each OFF entry lets whatever the timer drives run
                    // before the window is read.
                    f.tick("Timer1");
                    EXPECT_EQ(firstNonNumber(f), "")
                        << capacitor << " " << unit << " ON " << on << " OFF " << off;
                }
            }
        }
    }
}

TEST(DesignBadInput, FrequencyEntriesAndTheAdjustmentNeverShowInfOrNan) {
    for (const std::string& capacitor : kCapacitors) {
        for (const char* unit : {"  Hz", "KHz", "MHz"}) {
            Form f;
            f.load();
            f.type("Combo1", capacitor);
            f.pick("Combo7", unit);
            for (const std::string& frequency : kTyped) {
                for (const std::string& duty : kTyped) {
                    f.type("Text6", frequency);
                    f.type("Text8", duty);
                    // Clicking Label73 and ticking Timer1 run those handlers with every frequency
                    // and duty pair before the check.
                    f.click("Label73");
                    f.tick("Timer1");
                    EXPECT_EQ(firstNonNumber(f), "")
                        << capacitor << " " << unit << " " << frequency << " at " << duty;
                }
            }
        }
    }
}

}  // namespace
}  // namespace quorvel::astable
