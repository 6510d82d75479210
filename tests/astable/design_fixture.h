#pragma once
// A loaded window and what a design leaves on the Astable page, for the design tests.

#include <gtest/gtest.h>

#include <string>

#include "app/form.h"

namespace quorvel::testing_astable {

// The design of a page just loaded, in the form of designOf.
inline constexpr const char* kStart = "1 uF | 100 K 0 | 100 K 0";

// The capacitor, both pots and wipers as one line, so a table row states a design at a glance.
inline std::string designOf(const Form& f) {
    return f.text("Combo1") + " | " + f.text("Combo2") + " " + std::to_string(f.value("Slider1")) +
           " | " + f.text("Combo3") + " " + std::to_string(f.value("Slider2"));
}

struct AstableDesignPage : ::testing::Test {
    AstableDesignPage() { f.load(); }
    Form f;
};

}  // namespace quorvel::testing_astable
