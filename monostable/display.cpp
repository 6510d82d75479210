/*
 * Runs the monostable simulator. The trigger handlers and the tick share state only through hidden
 * labels. Each tick reads the raw duration from Label21, which the recalculation writes, so a
 * change of circuit takes effect on the next tick.
 */
#include "monostable/display.h"

#include <algorithm>
#include <string>

#include "app/blink.h"
#include "app/messages.h"
#include "app/potentiometer.h"
#include "app/readout.h"
#include "app/settings.h"
#include "model/blink.h"
#include "model/capacitor.h"
#include "model/duration.h"
#include "model/messages.h"
#include "model/number_text.h"
#include "model/potentiometer.h"
#include "monostable/recalc.h"

namespace quorvel::monostable {

namespace {

// The no-circuit output state is written with the same text as a cleared message.
constexpr std::string_view kDisabled = kNoMessage;

bool outputIs(const Window& w, std::string_view state) {
    return w.text("Label19") == state;
}

double elapsedSeconds(const Window& w) {
    return parseLeadingNumber(w.text("Label24"));
}

void showLed(Window& w) {
    if (outputIs(w, kOutputOff) && w.text("dig") != "0") {
        w.setText("dig", "0");
        w.setPicture("Image5", kLedOff);
    }
    // Neither ON nor OFF means no valid circuit, and the blank LED is written again on every such
    // tick.
    if (!outputIs(w, kOutputOn) && !outputIs(w, kOutputOff)) {
        w.setText("dig", "100");
        w.setPicture("Image5", kLedBlank);
    }
}

}  // namespace

void startTrigger(Window& w) {
    clearMessages(w, {"Label28", "Label67"});
    const double shownK = shownKilohms(w, kPot);
    // A resistor below its minimum cannot be triggered: the press changes nothing.
    if (!meetsResistorMinimums(shownK)) return;
    // A press during a pulse holds it again but does not restart it.
    if (!outputIs(w, kOutputOn)) w.setText("Label24", formatNumber(0));
    w.setText("Label19", kOutputOn);
    w.setText("dig", "1");
    w.setPicture("Image5", kLedOn);
    // While Label25 reads 1, the tick never ends the pulse, however long it has run.
    w.setText("Label25", formatNumber(1));
}

void releaseTrigger(Window& w) {
    // Releasing only clears the held flag, and the next tick decides whether the pulse has run its
    // length.
    w.setText("Label25", formatNumber(0));
    clearMessages(w, {"Label28", "Label67"});
}

void monostableDisplayTick(Window& w) {
    const CapacitorUnit unit = capacitorUnitOf(w.text("Combo5"));
    const double raw = parseLeadingNumber(w.text("Label21"));
    const double seconds = rawDurationToSeconds(raw, unit);
    const bool valid = meetsResistorMinimums(shownKilohms(w, kPot));

    // Advanced before elapsed is read, so the bar and the end test use this tick's time.
    if (outputIs(w, kOutputOn)) advanceSimulatedSeconds(w, "Label24");
    const double elapsed = elapsedSeconds(w);
    // A blank or zero duration would divide by zero, so the bar is left alone. The min keeps the
    // bar at 100 while a held pulse runs past its length.
    if (raw > 0 && outputIs(w, kOutputOn)) {
        w.setLevel("Bar2", std::min(100 * (elapsed / seconds), 100.0));
    }
    const bool released = parseLeadingNumber(w.text("Label25")) == 0;
    // The test is strictly greater, so the pulse ends on the first tick after elapsed has passed
    // the length, never on the tick that reaches it.
    if (released && elapsed > seconds) w.setText("Label19", kOutputOff);
    if (outputIs(w, kOutputOff)) w.setLevel("Bar2", 0);
    // A resistor below its minimum is no circuit: a running pulse is abandoned.
    if (!valid) w.setText("Label19", kDisabled);
    // A circuit made valid again starts at OFF rather than staying blank.
    if (valid && outputIs(w, kDisabled)) w.setText("Label19", kOutputOff);

    showDuration(w, raw, unit, "Label58", "Label57");
    showLed(w);

    const int n = advanceBlinkCounter(w, "Label70");
    // Both marks share one blink counter: Label65 flags a duration too short for the IC, and
    // Label96 flags a resistance above R Max.
    showBlinkMark(w, "Label65", n, durationTooShort(w, "Label58", "Label57"));
    showBlinkMark(w, "Label96", n, shownMegohms(w, kPot) > readRMax(w));
}

}  // namespace quorvel::monostable
