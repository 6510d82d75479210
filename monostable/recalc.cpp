/*
 * Computes the page's reading from the pot value, the wiper and the capacitor text, and writes it
 * out. The handlers differ only in which messages they clear and whether they also refresh the
 * warning, the shown resistance and the pot picture. recalculateMonostable writes Label21 alone,
 * for callers whose resistance is unchanged.
 */
#include "monostable/recalc.h"

#include "app/messages.h"
#include "model/messages.h"
#include "model/number_text.h"
#include "model/potentiometer.h"
#include "monostable/duration.h"
#include "monostable/hold.h"

namespace quorvel::monostable {

namespace {

MonostableReading readPage(const Window& w) {
    return readMonostable(w, potValue(w, kPot));
}

// Warning, duration, then the unit, shown text and box: the box is what a person types over next.
void recalculateAndShow(Window& w) {
    const MonostableReading reading = readPage(w);
    writeMinimumWarning(w, reading);
    writeRawDuration(w, reading);
    showShownResistance(w, kPot, reading.shownK);
}

}  // namespace

MonostableReading readMonostable(const Window& w, double potK) {
    // The pot value comes in as a parameter, so the typed-resistance path can compute with a pot
    // it has chosen instead of the one in Combo4.
    const int wiper = w.value(kPot.wiper);
    return {monostableDuration(potK, wiper, w.text("Combo5")), shownResistance(potK, wiper)};
}

void writeRawDuration(Window& w, const MonostableReading& reading) {
    // A blank parses back as 0 in the tick, which stops the pin-6 bar from moving.
    if (!meetsResistorMinimums(reading.shownK)) {
        w.setText("Label21", kNoMessage);
        return;
    }
    w.setText("Label21", formatNumber(reading.duration));
}

void writeMinimumWarning(Window& w, const MonostableReading& reading) {
    // Strictly below, matching the inclusive display test: exactly 5 shown kilohms raises no
    // warning.
    const bool below = reading.shownK < kPot.minimumK;
    w.setText(kPot.warningLabel, below ? kPot.warningText : kNoMessage);
}

void recalculateMonostable(Window& w) {
    writeRawDuration(w, readPage(w));
}

void onWiperMoved(Window& w) {
    clearMessages(w, {"Label67", "Label28"});
    recalculateAndShow(w);
}

void onPotEdited(Window& w) {
    // Only the hold message is cleared here. A pick from the list also clears Label67 through
    // onPotPicked.
    w.setText("Label28", kNoMessage);
    // A pot value outside the list leaves the picture as it was.
    showPotPicture(w, kPot.picture, potValue(w, kPot));
    recalculateAndShow(w);
}

void onPotPicked(Window& w) {
    w.setText("Label67", kNoMessage);
    onPotEdited(w);
}

void onCapacitorEdited(Window& w) {
    w.setText("Label28", kNoMessage);
    // A capacitor change leaves the resistance as it was, so only the duration is rewritten.
    recalculateMonostable(w);
    // The hold rescales from the capacitor as of the last edit or pick.
    rememberCapacitor(w, kHold);
}

void onHoldToggled(Window& w) {
    // The toggle recomputes nothing. The hold acts on the next capacitor pick.
    clearMessages(w, {"Label67", "Label28"});
}

}  // namespace quorvel::monostable
