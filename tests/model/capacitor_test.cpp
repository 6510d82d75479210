/*
 * Checks the 27-entry capacitor series, indexed 1 to 27 with values in microfarads, the list text
 * each entry formats to and reading that text back. It also checks how the number and unit ending
 * of any text are read.
 */
#include "model/capacitor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace quorvel {
namespace {

// Entry i's list text, at position i - 1.
const char* const kListTexts[] = {
    "1 pF",    "2.2 pF",  "4.7 pF",  "10 pF", "22 pF", "47 pF", "100 pF", "220 pF",  "470 pF",
    "1000 pF", "2200 pF", "4700 pF", "10 nF", "22 nF", "47 nF", "0.1 uF", "0.22 uF", "0.47 uF",
    "1 uF",    "2.2 uF",  "4.7 uF",  "10 uF", "22 uF", "47 uF", "100 uF", "220 uF",  "470 uF",
};

// Entry i's value in microfarads, at position i - 1; 1 pF is 0.000001.
const double kDecimals[] = {
    0.000001, 0.0000022, 0.0000047, 0.00001, 0.000022, 0.000047, 0.0001, 0.00022, 0.00047,
    0.001,    0.0022,    0.0047,    0.01,    0.022,    0.047,    0.1,    0.22,    0.47,
    1,        2.2,       4.7,       10,      22,       47,       100,    220,     470,
};

// memcmp demands the read-back value match the stored double bit for bit, which is stricter than
// ==.
TEST(CapacitorSeries, EveryEntryHasItsListTextAndReadsBackBitForBit) {
    for (int i = CapacitorSeries::kFirst; i <= CapacitorSeries::kLast; ++i) {
        SCOPED_TRACE(i);
        const double value = kCapacitorSeries(i);
        EXPECT_EQ(value, kDecimals[i - 1]);
        const std::string text = formatCapacitorEntry(i);
        EXPECT_EQ(text, kListTexts[i - 1]);
        const double back = parseCapacitorUf(text);
        EXPECT_EQ(std::memcmp(&back, &value, sizeof value), 0) << back << " vs " << value;
    }
}

// Index 0 and index 28, one past each end of the series, throw std::out_of_range.
TEST(CapacitorSeries, IndicesOutsideTheSeriesAreRefused) {
    EXPECT_THROW(kCapacitorSeries(0), std::out_of_range);
    EXPECT_THROW(kCapacitorSeries(28), std::out_of_range);
    EXPECT_THROW(formatCapacitorEntry(0), std::out_of_range);
}

struct TextCase {
    std::string text;
    double microfarads;
    CapacitorUnit unit;
};

// The unit counts only when the text ends exactly in "pF", "nF" or "uF"; the number is then
// converted to microfarads. "33 nf" (lower case) and "10 nF " (trailing space) fall back to
// microfarads with their bare number. "pF" with no number reads 0 but still reports picofarads,
// and a leading minus is kept.
TEST(CapacitorText, ReadsTheNumberAndTheExactUnitEnding) {
    const TextCase cases[] = {
        {"4700 pF", 0.0047, CapacitorUnit::Picofarad},
        {"47 nF", 0.047, CapacitorUnit::Nanofarad},
        {"0.1 uF", 0.1, CapacitorUnit::Microfarad},
        {"  2.2 uF", 2.2, CapacitorUnit::Microfarad},
        {"3.3", 3.3, CapacitorUnit::Microfarad},
        {"33 nf", 33, CapacitorUnit::Microfarad},
        {"10 nF ", 10, CapacitorUnit::Microfarad},
        {"470 pF", 0.00047, CapacitorUnit::Picofarad},
        {"Combo1", 0, CapacitorUnit::Microfarad},
        {"pF", 0, CapacitorUnit::Picofarad},
        {"F", 0, CapacitorUnit::Microfarad},
        {"", 0, CapacitorUnit::Microfarad},
        {"-1 nF", -0.001, CapacitorUnit::Nanofarad},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseCapacitorUf(c.text), c.microfarads) << '"' << c.text << '"';
        EXPECT_EQ(capacitorUnitOf(c.text), c.unit) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace quorvel
