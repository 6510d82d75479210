/*
 * Turns wanted ON and OFF times plus a capacitance into Ra and Rb and checks them against the
 * resistor limits. When the capacitor in use does not fit, it scans the capacitor series for one
 * that does. designForTimes drives the sequence: resistorsForCapacitor, fitsAstableLimits for the
 * capacitor in use, then searchNearestCapacitor, which records each failed entry through the
 * caller's marking function into SolveMarks. The result is either writeAstableDesign or a message
 * chosen from those marks.
 */
#include "astable/capacitor_fit.h"

#include "app/design.h"
#include "app/potentiometer.h"
#include "app/settings.h"
#include "app/voltage.h"
#include "astable/recalc.h"
#include "astable/times.h"
#include "model/capacitor.h"
#include "model/capacitor_search.h"
#include "model/potentiometer.h"

namespace quorvel::astable {

AstableResistors astableResistorsFor(double on, double off, double microfarads) {
    // Example with the factor at 0.693, ON 1 s, OFF 0.5 s and C 1 uF: Rb = 0.5/0.693 ≈ 0.72 MΩ and
    // Ra = 1.443 − 0.72 ≈ 0.72 MΩ. Ra is positive only when ON exceeds OFF.
    const double factor = kAstableFactor * microfarads;
    const double rb = off / factor;
    return {on / factor - rb, rb};
}

bool fitsAstableLimits(const Window& w, const AstableResistors& r) {
    return fitsResistorLimits(r.ra, r.rb, readRMax(w));
}

double capacitorInUse(const Window& w) {
    return parseCapacitorUf(w.text("Combo1"));
}

std::optional<AstableResistors> resistorsForCapacitor(double on, double off, double microfarads) {
    // Only an exact 0 is caught; any other value, negative included, is divided through.
    if (microfarads == 0) return std::nullopt;
    return astableResistorsFor(on, off, microfarads);
}

std::optional<AstableDesign> searchNearestCapacitor(const Window& w, double on, double off,
                                                    const AstableResistors& now,
                                                    FailureMarking marking, SolveMarks& marks) {
    // Resistors at or below their minimum mean C is too large, and a smaller capacitor raises
    // both, so the scan goes downward.
    const bool needsSmaller = now.ra <= kRaMin || now.rb <= kRbMin;
    AstableResistors found;
    const std::optional<int> index = scanCapacitorSeries(
        needsSmaller ? ScanDirection::Downward : ScanDirection::Upward,
        [&](int, double microfarads) {
            const AstableResistors r = astableResistorsFor(on, off, microfarads);
            const double rMax = readRMax(w);
            if (fitsResistorLimits(r.ra, r.rb, rMax)) {
                found = r;
                return true;
            }
            // Only entries that fail are marked; the scan goes on until the callback returns true
            // or the series ends.
            marking(r, rMax, marks);
            return false;
        });
    if (!index) return std::nullopt;
    return AstableDesign{index, found};
}

void writeAstableDesign(Window& w, const AstableDesign& design) {
    // A null index leaves the capacitor list as it is, so no capacitor handler runs.
    writeDesign(w, "Combo1", design.capacitorIndex,
                {{design.resistors.ra, kRaPot}, {design.resistors.rb, kRbPot}});
}

void designForTimes(Window& w, double on, double off, double microfarads, FailureMarking marking,
                    const DesignMessages& messages) {
    const std::optional<AstableResistors> now = resistorsForCapacitor(on, off, microfarads);
    if (!now) {
        w.setText(messages.line, kPickACapacitor);
        return;
    }
    if (fitsAstableLimits(w, *now)) {
        writeAstableDesign(w, {std::nullopt, *now});
        return;
    }
    SolveMarks marks;
    if (const std::optional<AstableDesign> fit =
            searchNearestCapacitor(w, on, off, *now, marking, marks)) {
        writeAstableDesign(w, *fit);
        return;
    }
    // VoltageTooLow outranks TooSmall, and TooLarge means no entry set a mark.
    switch (marks.failure()) {
        case SolveFailure::VoltageTooLow:
            w.setText(messages.line, kVoltageTooLow);
            return;
        case SolveFailure::TooSmall:
            w.setText(messages.line, messages.tooSmall);
            return;
        case SolveFailure::TooLarge:
            w.setText(messages.line, messages.tooLarge);
            return;
    }
}

}  // namespace quorvel::astable
