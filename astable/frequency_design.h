#pragma once
// The design from a wanted frequency and duty cycle (the tab "Enter Frequency and Duty Cycle"):
// Text6 with its unit list Combo7, Text8, and the message line Label73.

#include <string_view>

#include "app/window.h"
#include "astable/capacitor_fit.h"

namespace quorvel::astable {

inline constexpr double kMinDutyPercent = 50.1;
inline constexpr double kMaxDutyPercent = 99.9;
inline constexpr std::string_view kMaxDutyText = "99.9";
// The least frequency number: in hertz, and in the unit of "KHz" or "MHz".
inline constexpr double kMinFrequencyHz = 0.01;
inline constexpr double kMinFrequencyNumber = 0.0001;

inline constexpr std::string_view kDutyCycleAbove50 = "Duty Cycle > 50%";
inline constexpr std::string_view kFrequencyTooLow = "Frequency >= 0.01Hz";
// A click on either of these adjusts the duty cycle, so they are compared whole, blanks included.
inline constexpr std::string_view kDutyCycleTooLarge =
    "  Duty Cycle Too Large  Click Here To Adjust";
inline constexpr std::string_view kDutyCycleTooSmall =
    "  Duty Cycle Too Small  Click Here To Adjust";

// ON and OFF times in seconds.
struct WantedTimes {
    double on = 0;
    double off = 0;
};

// How the design marks a series entry that does not fit. An entry whose Rb is within its limits
// and whose Ra is not too large failed on the Ra minimum or on R Max: a larger duty cycle would
// give a larger Ra (tooSmall), and the adjustment steps the duty up for it. One that failed on
// R Max alone wants more supply voltage.
void markFrequencyFailure(const AstableResistors& r, double rMax, SolveMarks& marks);

// A duty above 99.9 is written back as "99.9", which designs again (nested); the result is the
// duty to go on with.
double clampDutyEntry(Window& w, double duty);

// A frequency number above the IC's highest, in "MHz" or "KHz", is written back as that
// highest, which designs again (nested); the result is the number to go on with. Hertz have no
// upper clamp.
double clampFrequencyEntry(Window& w, double number, double multiplier);

// Period, ON time and OFF time for a frequency number in its unit and a duty in percent.
WantedTimes timesForFrequency(double number, double multiplier, double duty);

// The OFF time is at or below the shortest the IC can produce.
bool offAtIcFloor(const Window& w, double off);

// Change of Text6 or Text8, pick in Combo7.
void solveFromFrequencyAndDuty(Window& w);

}  // namespace quorvel::astable
