/*
 * Designs the astable from a wanted frequency and duty cycle. It rejects a duty below the minimum,
 * then clamps duty and frequency; a clamp writes back into its box and designs again in a nested
 * call. It then rejects too low a frequency and converts the rest to ON and OFF seconds. An OFF
 * time at the IC floor is refused, and anything else goes to designForTimes with
 * markFrequencyFailure. The clamps, time conversion and floor test are also used by the duty
 * adjustment.
 */
#include "astable/frequency_design.h"

#include "app/settings.h"
#include "astable/capacitor_fit.h"
#include "model/duration.h"
#include "model/messages.h"
#include "model/number_text.h"
#include "model/potentiometer.h"
#include "model/supply.h"

namespace quorvel::astable {

namespace {

bool frequencyTooLow(double number, double multiplier) {
    // A multiplier of 1 means hertz; the "KHz" and "MHz" numbers use the smaller bound, so 0.00005
    // KHz is refused.
    return multiplier == 1 ? number < kMinFrequencyHz : number < kMinFrequencyNumber;
}

}  // namespace

void markFrequencyFailure(const AstableResistors& r, double rMax, SolveMarks& marks) {
    // Only entries with Rb above its minimum and neither resistor above kResistorMax are marked at
    // all.
    if (r.rb > kRbMin && r.ra <= kResistorMax && r.rb <= kResistorMax) {
        marks.tooSmall = true;
        // Ra above its minimum but Ra plus Rb beyond R Max means the supply, not the duty, is
        // short.
        if (r.ra > kRaMin && r.ra + r.rb > rMax) marks.voltageTooLow = true;
    }
}

double clampDutyEntry(Window& w, double duty) {
    if (duty <= kMaxDutyPercent) return duty;
    w.setText("Text8", kMaxDutyText);
    return kMaxDutyPercent;
}

double clampFrequencyEntry(Window& w, double number, double multiplier) {
    const IcLimits& limits = kIcLimits[readIcVariant(w)];
    // The multiplier is compared exactly, so hertz, with a multiplier of 1, never clamp.
    if (multiplier == 1000000 && number > limits.maxFrequencyMhz) {
        number = limits.maxFrequencyMhz;
        w.setText("Text6", formatNumber(number));
    }
    if (multiplier == 1000 && number > limits.maxFrequencyKhz) {
        number = limits.maxFrequencyKhz;
        w.setText("Text6", formatNumber(number));
    }
    return number;
}

WantedTimes timesForFrequency(double number, double multiplier, double duty) {
    const double hertz = number * multiplier;
    const double period = 1 / hertz;
    // Example: 1 KHz at 75 % gives a period of 1 ms, ON 0.75 ms and OFF 0.25 ms.
    const double on = period * (duty / 100);
    return {on, period - on};
}

bool offAtIcFloor(const Window& w, double off) {
    // An OFF equal to the IC's shortest duration already counts as too short.
    return off <= kIcLimits[readIcVariant(w)].minDurationSeconds;
}

void solveFromFrequencyAndDuty(Window& w) {
    double duty = parseLeadingNumber(w.text("Text8"));
    double number = parseLeadingNumber(w.text("Text6"));
    // The raw duty is tested before any clamp, so 50 or less stops here with no design.
    if (duty < kMinDutyPercent) {
        w.setText("Label73", kDutyCycleAbove50);
        return;
    }
    duty = clampDutyEntry(w, duty);
    const double multiplier = frequencyMultiplier(w.text("Combo7"));
    number = clampFrequencyEntry(w, number, multiplier);
    if (frequencyTooLow(number, multiplier)) {
        w.setText("Label73", kFrequencyTooLow);
        return;
    }
    const WantedTimes t = timesForFrequency(number, multiplier, duty);
    if (offAtIcFloor(w, t.off)) {
        w.setText("Label73", kDutyCycleTooLarge);
        return;
    }
    // Clearing the line first means a failure from an earlier design never outlives a design that
    // succeeds.
    w.setText("Label73", kNoMessage);
    designForTimes(w, t.on, t.off, capacitorInUse(w), markFrequencyFailure,
                   {"Label73", kDutyCycleTooSmall, kDutyCycleTooLarge});
}

}  // namespace quorvel::astable
