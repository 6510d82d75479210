#pragma once
// The timing capacitor series and the texts that name its entries. A calculator holds its
// capacitor only as the text of its list; the timing formulas take that text's leading number
// and its last two characters say whether it counts microfarads, nanofarads or picofarads.

#include <array>
#include <string>
#include <string_view>

namespace quorvel {

enum class CapacitorUnit { Microfarad, Nanofarad, Picofarad };

// The 27 standard values in microfarads, numbered from 1: kCapacitorSeries(1) is 1 pF,
// kCapacitorSeries(27) is 470 uF. Each value is the double nearest to its decimal.
struct CapacitorSeries {
    static constexpr int kFirst = 1;
    static constexpr int kLast = 27;
    static constexpr std::array<double, 27> kValues{
        0.000001, 0.0000022, 0.0000047, 0.00001, 0.000022, 0.000047, 0.0001, 0.00022, 0.00047,
        0.001,    0.0022,    0.0047,    0.01,    0.022,    0.047,    0.1,    0.22,    0.47,
        1,        2.2,       4.7,       10,      22,       47,       100,    220,     470,
    };
    // Throws std::out_of_range outside 1 to 27.
    double operator()(int index) const;
};
inline constexpr CapacitorSeries kCapacitorSeries{};

// The list text of entry 1 to 27, "1 pF" to "470 uF". Throws std::out_of_range outside them.
std::string formatCapacitorEntry(int index);

// A capacitor text in microfarads: its leading number, divided by 1000 for "nF" and by 1000000
// for "pF" endings. A text without a number reads as 0.
double parseCapacitorUf(std::string_view text);

// The unit a capacitor text counts in, by its last two characters exactly: "nF", "pF", and
// microfarads for anything else.
CapacitorUnit capacitorUnitOf(std::string_view text);

}  // namespace quorvel
