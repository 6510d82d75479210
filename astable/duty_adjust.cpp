#include "astable/duty_adjust.h"

#include <optional>
#include <string>

#include "astable/capacitor_fit.h"
#include "astable/frequency_design.h"
#include "model/duration.h"
#include "model/messages.h"
#include "model/number_text.h"

namespace quorvel::astable {

namespace {

bool invitesAdjustment(std::string_view caption) {
    return caption == kDutyCycleTooSmall || caption == kDutyCycleTooLarge;
}

// The capacitor in use when it fits, otherwise the nearest one of the series that does. An entry
// tried that the frequency design would call too small for its duty asks for a larger duty cycle.
std::optional<AstableDesign> fitFor(const Window& w, const WantedTimes& t,
                                    const AstableResistors& now, bool& up) {
    if (fitsAstableLimits(w, now)) return AstableDesign{std::nullopt, now};
    SolveMarks marks;
    std::optional<AstableDesign> fit =
        searchNearestCapacitor(w, t.on, t.off, now, markFrequencyFailure, marks);
    if (marks.tooSmall) up = true;
    return fit;
}

}  // namespace

void adjustDutyCycle(Window& w) {
    const std::string caption = w.text("Label73");
    if (!invitesAdjustment(caption)) return;
    bool up = caption == kDutyCycleTooSmall;
    const std::string dutyAtClick = w.text("Text8");
    double step = kCoarseDutyStep;
    bool started = false;

    for (int pass = 0; pass < kMaxDutyAdjustPasses; ++pass) {
        double duty = parseLeadingNumber(w.text("Text8"));
        double number = parseLeadingNumber(w.text("Text6"));
        duty = clampDutyEntry(w, duty);
        const double multiplier = frequencyMultiplier(w.text("Combo7"));
        number = clampFrequencyEntry(w, number, multiplier);
        if (!(number > 0)) {
            // Only a frequency the design accepted puts up an invitation; without one there is
            // nothing to adjust for.
            w.setText("Label73", kFrequencyTooLow);
            return;
        }
        const WantedTimes t = timesForFrequency(number, multiplier, duty);

        if (offAtIcFloor(w, t.off)) {
            up = false;
        } else {
            w.setText("Label73", kNoMessage);
            const std::optional<AstableResistors> now =
                resistorsForCapacitor(t.on, t.off, capacitorInUse(w));
            if (!now) {
                w.setText("Label73", kPickACapacitor);
                return;
            }
            if (const std::optional<AstableDesign> fit = fitFor(w, t, *now, up)) {
                if (!started || step != kCoarseDutyStep) {
                    writeAstableDesign(w, *fit);
                    return;
                }
                // The first whole-percent step that fits: back to the last one that did not,
                // and on from there in tenths.
                step = kFineDutyStep;
                duty += up ? -kCoarseDutyStep : kCoarseDutyStep;
            }
        }
        started = true;
        duty += up ? step : -step;
        w.setText("Text8", formatNumber(duty));
    }

    // Nothing fits within reach: the person's duty comes back, and its design's invitation gives
    // way to a message that invites no further click.
    w.setText("Text8", dutyAtClick);
    if (invitesAdjustment(w.text("Label73"))) w.setText("Label73", kUnableToAdjust);
}

}  // namespace quorvel::astable
