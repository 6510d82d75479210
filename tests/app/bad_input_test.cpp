// Whatever a person types into any box of the window, nothing breaks and no control ends up
// showing an infinity or a not-a-number.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "app/form.h"

namespace quorvel {
namespace {

bool showsNonNumber(const std::string& text) {
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        for (const char* bad : {"inf", "-inf", "+inf", "nan", "-nan", "+nan"}) {
            if (word == bad) return true;
        }
    }
    return false;
}

TEST(BadInput, AnyShortTextInAnyBoxLeavesEveryControlShowingSomethingSound) {
    const std::vector<std::string> typed{
        "",     " ",     "-",     ".",   "e",     "E5",    "9e999", "1e-99", "-9e99", "99999",
        "-1",   "0.0.1", "1e308", "abc", "-.5",   "1e",    "5 M",   "0x1f",  "inf",   "nan",
        "1e-9", "-0",    "+7",    "5e+", "10001", "0.005", "12.34", "  47",  "2.2 M", "1 pF",
    };
    Form f;
    f.load();
    // Resistances that show times, so every read-out has something to compute.
    f.moveTo("Slider1", 500);
    f.moveTo("Slider2", 500);
    f.moveTo("Slider3", 500);

    std::vector<std::string> boxes;
    for (const std::string& name : f.controlNames()) {
        const ControlKind kind = f.window().control(name).spec->kind;
        if (kind == ControlKind::TextBox || kind == ControlKind::ComboBox) boxes.push_back(name);
    }
    ASSERT_FALSE(boxes.empty());

    for (const std::string& box : boxes) {
        const bool textBox = f.window().control(box).spec->kind == ControlKind::TextBox;
        for (const std::string& text : typed) {
            f.type(box, text);
            if (textBox) f.keyUp(box);
            for (const char* timer : {"Timer1", "Timer2", "Timer3"}) f.tick(timer);
            for (const std::string& name : f.controlNames()) {
                // The box, and the label that remembers the last capacitor text, keep what the
                // person typed; everything else is the system's own.
                if (f.text(name) == text) continue;
                EXPECT_FALSE(showsNonNumber(f.text(name)))
                    << box << " <- \"" << text << "\": " << name << " shows " << f.text(name);
            }
            for (const char* bar : {"Bar1", "Bar2"}) {
                const double level = f.level(bar);
                EXPECT_TRUE(std::isfinite(level) && level >= 0 && level <= 100)
                    << box << " <- \"" << text << "\": " << bar << " at " << level;
            }
            for (const ScopeLine& l : f.drawing("Picture5")) {
                EXPECT_TRUE(std::isfinite(l.x1) && std::isfinite(l.x2) && std::isfinite(l.y1) &&
                            std::isfinite(l.y2))
                    << box << " <- \"" << text << "\"";
            }
        }
    }
}

}  // namespace
}  // namespace quorvel
