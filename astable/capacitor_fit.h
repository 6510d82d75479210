#pragma once
// What the astable designs share: the resistors a capacitor needs for wanted ON and OFF times,
// the search of the capacitor series for one whose resistors are acceptable, and the writing of
// the chosen design onto the page.

#include <optional>
#include <string_view>

#include "app/design.h"
#include "app/window.h"

namespace quorvel::astable {

// Ra and Rb in megohms.
struct AstableResistors {
    double ra = 0;
    double rb = 0;
};

// Inverts the timing formula for times in seconds and a capacitance in microfarads: Rb = OFF /
// (0.693 x C) and Ra = ON / (0.693 x C) - Rb, the product formed first.
AstableResistors astableResistorsFor(double on, double off, double microfarads);

// Within every resistor limit, with R Max read from the Voltage page now.
bool fitsAstableLimits(const Window& w, const AstableResistors& r);

// The capacitor in use, in microfarads.
double capacitorInUse(const Window& w);

// The resistors a capacitor needs; nothing for a capacitor of 0, so a design never divides by
// zero. Resistors too large for a double come out infinite or not a number; they fit no limit
// and so are never placed.
std::optional<AstableResistors> resistorsForCapacitor(double on, double off, double microfarads);

// Why a failed design failed. TooLarge is what remains when neither mark was set.
enum class SolveFailure { TooLarge, TooSmall, VoltageTooLow };

struct SolveMarks {
    bool tooSmall = false;
    bool voltageTooLow = false;

    SolveFailure failure() const {
        if (voltageTooLow) return SolveFailure::VoltageTooLow;
        return tooSmall ? SolveFailure::TooSmall : SolveFailure::TooLarge;
    }
};

// How a design marks a series entry the search tries that does not fit, given the R Max read for
// it.
using FailureMarking = void (*)(const AstableResistors&, double rMax, SolveMarks& marks);

// A design: the series entry when the search chose the capacitor (none when the capacitor in use
// stays), and the resistors.
struct AstableDesign {
    std::optional<int> capacitorIndex;
    AstableResistors resistors;
};

// Searches the series for a capacitor whose resistors fit, given the resistors of the capacitor
// in use: downward from 470 uF (the largest that fits) when one of them is at or below its
// minimum, so a smaller capacitor is needed; upward from 1 pF (the smallest that fits)
// otherwise. R Max is read again for every entry, and every entry that does not fit is marked
// into `marks`. Writes nothing.
std::optional<AstableDesign> searchNearestCapacitor(const Window& w, double on, double off,
                                                    const AstableResistors& now,
                                                    FailureMarking marking, SolveMarks& marks);

// Puts a design on the page: the capacitor list only when the search chose it, then Ra's pot and
// wiper, then Rb's. Each write runs its handler, which recomputes the page.
void writeAstableDesign(Window& w, const AstableDesign& design);

// Where a design reports, and what it says when no capacitor fits for want of a smaller or a
// larger Ra.
struct DesignMessages {
    std::string_view line;
    std::string_view tooSmall;
    std::string_view tooLarge;
};

// The end both designs share, for wanted ON and OFF times in seconds and the capacitor read as
// the design's own rules say: the capacitor in use when its resistors fit, otherwise the nearest
// that fits, written onto the page. When none fits, the message of the marks; for a capacitor of
// 0, kPickACapacitor.
void designForTimes(Window& w, double on, double off, double microfarads, FailureMarking marking,
                    const DesignMessages& messages);

}  // namespace quorvel::astable
