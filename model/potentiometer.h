#pragma once
// Potentiometers: their full-scale values and list texts, the two resistances a setting yields
// (the exact one the timing formulas use, the truncated one the boxes show), and the resistor
// limits with the two tests on them.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// One full-scale value of the potentiometer lists. The picture id is the resource id of the
// resistor bitmap drawn for that value.
struct PotValue {
    double kilohms;
    std::string_view text;  // the list item, blanks kept
    int pictureId;
};

inline constexpr std::array<PotValue, 8> kPotValues{{
    {47, "  47 K", 47},
    {100, "100 K", 100},
    {220, "220 K", 220},
    {470, "470 K", 470},
    {1000, "   1 M", 1000},
    {2200, "2.2 M", 2200},
    {4700, "4.7 M", 4700},
    {10000, " 10 M", 10000},
}};

// A wiper counts thousandths of full scale, 0 at the top.
inline constexpr int kWiperMax = 1000;

// Resistor limits, in megohms.
inline constexpr double kRaMin = 0.005;
inline constexpr double kRbMin = 0.003;
inline constexpr double kResistorMax = 10;

inline constexpr std::string_view kRaMinWarning = "Ra >= 5K";
inline constexpr std::string_view kRbMinWarning = "Rb >= 3K";

// A pot value beyond this many kilohms would carry the resistance products out of the double
// range, so such a text counts as no value.
inline constexpr double kPotValueLimit = 1e300;

// The potentiometer value of a pot text, in kilohms: its leading number, with the megohm
// numbers 1, 2.2, 4.7 and 10 turned into 1000, 2200, 4700 and 10000. The unit letter is never
// read, so "1 K" is 1000 as well. A text without a number, or beyond kPotValueLimit, gives 0.
double parsePotValue(std::string_view text);

// The exact resistance in megohms for the timing formulas: (wiper / 1000000) * pot.
double timingResistance(double potK, int wiper);

// The resistance in kilohms as shown and tested: pot * wiper / 1000 truncated to 0.1 kilohm,
// or on the 47 K potentiometer to 0.01 kilohm below 10 kilohms.
double shownResistance(double potK, int wiper);

// A shown resistance as its box shows it: unit "K", or "M" from 1000 kilohms on, with the
// megohms truncated to 0.01.
struct ShownResistanceText {
    std::string_view unit;
    std::string text;
};
ShownResistanceText formatShownResistance(double shownK);

// The resistor picture for a pot value, or none for a value outside the eight of the lists
// (the image then keeps what it showed).
std::optional<int> potPictureFor(double potK);

// The display test, inclusive, on shown kilohms: Ra >= 5 and Rb >= 3; R >= 5.
bool meetsResistorMinimums(double shownRaK, double shownRbK);
bool meetsResistorMinimums(double shownRK);

// The acceptance test for computed resistances in megohms: strictly above the minimums, at most
// kResistorMax each, and Ra + Rb (or R) at most R Max.
bool fitsResistorLimits(double ra, double rb, double rMax);
bool fitsResistorLimits(double r, double rMax);

}  // namespace quorvel
