/*
 * Runs one Timer1 tick. It reads the raw ON and OFF times in the unit of Combo1's capacitor and
 * converts them to seconds. It then advances the simulated clock of the current phase, updates the
 * LED, ends the phase once its count passes its length, and fills the pin-6 bar. Finally it writes
 * the duty, frequency and time read-outs, draws the scope and blinks the warning marks. All state
 * carried between ticks lives in hidden labels. The LED is drawn before the phase switch, so each
 * picture belongs to the phase whose time was just counted.
 */
#include "astable/display.h"

#include <string>

#include "app/blink.h"
#include "app/potentiometer.h"
#include "app/readout.h"
#include "app/settings.h"
#include "astable/recalc.h"
#include "astable/scope.h"
#include "model/blink.h"
#include "model/capacitor.h"
#include "model/duration.h"
#include "model/messages.h"
#include "model/number_text.h"
#include "model/potentiometer.h"

namespace quorvel::astable {

namespace {

// The raw times as this tick sees them, in their own unit and in seconds.
struct TickTimes {
    double on;
    double off;
    // The raw times carry the capacitor's unit, so the same number means different seconds for
    // "uF" and "pF".
    CapacitorUnit unit;
    double onS;
    double offS;
};

double numberIn(const Window& w, std::string_view label) {
    return parseLeadingNumber(w.text(label));
}

bool inOnPhase(const Window& w) {
    // Only exactly 1 is ON; 0, or a label that does not parse to 1, counts as OFF.
    return numberIn(w, "Label7") == 1;
}

void advanceSimulatedTime(Window& w) {
    // Only the counter of the running phase advances; the other stays at the 0 its phase switch
    // left.
    advanceSimulatedSeconds(w, inOnPhase(w) ? "Label6" : "Label8");
}

void showAstableLed(Window& w, const TickTimes& t) {
    const bool on = inOnPhase(w);
    // Both phases must exceed 0.1 s; with ON 0.05 s the LED goes blank even if OFF is long.
    const bool visible = t.onS > kLedFlashMinSeconds && t.offS > kLedFlashMinSeconds;
    // The guards make each picture load once per phase: loading Off sets repon to 1, so later OFF
    // ticks skip, and clears repoff so the next ON tick loads On.
    if (!on && visible && w.text("repon") == "0") {
        w.setPicture("Image4", kLedOff);
        w.setText("repon", "1");
        w.setText("repoff", "0");
    }
    if (on && visible && w.text("repoff") == "0") {
        w.setPicture("Image4", kLedOn);
        w.setText("repoff", "1");
        w.setText("repon", "0");
    }
    // Clearing both guards lets the first visible tick afterwards load a picture again.
    if (!visible) {
        w.setPicture("Image4", kLedBlank);
        w.setText("repon", "0");
        w.setText("repoff", "0");
    }
}

// A phase ends once its count passes its length; the overshoot is dropped.
void switchAstablePhase(Window& w, const TickTimes& t) {
    // The phase flags are set before the counters are zeroed, because each flag test reads its
    // counter; zeroing first would keep the phase from ever ending.
    if (numberIn(w, "Label6") > t.onS) w.setText("Label7", "0");
    if (numberIn(w, "Label8") > t.offS) w.setText("Label7", "1");
    if (numberIn(w, "Label6") > t.onS) w.setText("Label6", "0");
    if (numberIn(w, "Label8") > t.offS) w.setText("Label8", "0");
}

void showPin6Bar(Window& w, const TickTimes& t) {
    const bool slow = t.onS > kPin6BarMinSeconds && t.offS > kPin6BarMinSeconds;
    // The bar rises over ON and falls over OFF. Example: onS 2 s with Label6 at 0.5 gives 25; offS
    // 2 s with Label8 at 0.5 gives 75.
    if (slow && inOnPhase(w)) w.setLevel("Bar1", 100 * numberIn(w, "Label6") / t.onS);
    if (slow && !inOnPhase(w)) w.setLevel("Bar1", 100 - 100 * numberIn(w, "Label8") / t.offS);
    if (!slow) {
        w.setLevel("Bar1", 0);
        w.setText("Label10", kNoMessage);
        w.setText("Label11", kNoMessage);
        w.setText("Label12", kNoMessage);
    } else {
        w.setText("Label10", "Voltage on Pin 6");
        w.setText("Label11", "1/3 Vcc");
        w.setText("Label12", "2/3 Vcc");
    }
}

// A negative time (only a capacitor typed with a minus sign gives one) is no circuit a person
// can build, so it shows like a blank one rather than leaving stale read-outs.
double showDutyCycle(Window& w, const TickTimes& t) {
    // The negated test also blanks zero and NaN times, and returns 0 as the duty for the scope.
    if (!(t.on > 0 && t.off > 0)) {
        w.setText("Label47", kNoMessage);
        w.setText("Label55", kNoMessage);
        return 0;
    }
    // Example: ON 2 and OFF 1 give 100·2/3 ≈ 66.67 before display rounding. The unit cancels, so
    // the raw times serve.
    const double d = roundForDisplay(100 * t.on / (t.on + t.off));
    w.setText("Label47", formatNumber(d));
    w.setText("Label55", "%");
    return d;
}

}  // namespace

void astableDisplayTick(Window& w) {
    TickTimes t{};
    t.on = numberIn(w, "Label1");
    t.off = numberIn(w, "Label2");
    t.unit = capacitorUnitOf(w.text("Combo1"));
    t.onS = rawDurationToSeconds(t.on, t.unit);
    t.offS = rawDurationToSeconds(t.off, t.unit);

    advanceSimulatedTime(w);
    showAstableLed(w, t);
    switchAstablePhase(w, t);
    showPin6Bar(w, t);

    const double duty = showDutyCycle(w, t);
    const ShownFrequency frequency = formatFrequency(t.on, t.off, t.unit);
    w.setText("Label50", frequency.value);
    w.setText("Label56", frequency.unit);
    showDuration(w, t.on, t.unit, "Label51", "Label53");
    showDuration(w, t.off, t.unit, "Label52", "Label54");

    // The scope gets the duty text just written, which is the empty message when the duty was
    // blanked.
    const std::string dutyText = w.text("Label47");
    drawScopeTrace(w, {duty, frequency.hertz, dutyText, inOnPhase(w), numberIn(w, "Label6"),
                       numberIn(w, "Label8"), t.onS, t.offS});

    // One counter serves all three marks, so they blink in step.
    const int n = advanceBlinkCounter(w, "Label85");
    showBlinkMark(w, "Label61", n, durationTooShort(w, "Label51", "Label53"));
    showBlinkMark(w, "Label41", n, durationTooShort(w, "Label52", "Label54"));
    // Marks when the shown Ra plus Rb exceeds R Max as read from the Voltage page on this tick.
    showBlinkMark(w, "Label95", n, shownMegohms(w, kRaPot) + shownMegohms(w, kRbPot) > readRMax(w));
}

}  // namespace quorvel::astable
