/*
 * Turns the Astable page's controls into its read-outs: readAstablePage reads both pot values,
 * both wipers and the capacitor text into an AstableReading, and writeAstableTimes and
 * writeAstableWarning put that reading on the labels. recalculateAstable runs the read, the times,
 * the side's warning and then the side's shown resistance, in that order. Each handler first
 * blanks the message lines its event makes stale and then runs that recalculation; onPotPicked
 * blanks all three lines and then runs onPotEdited, which blanks Label27 once more.
 */
#include "astable/recalc.h"

#include "app/messages.h"
#include "astable/hold.h"
#include "model/messages.h"
#include "model/number_text.h"
#include "model/potentiometer.h"

namespace quorvel::astable {

const PotControls& astablePot(AstableSide side) {
    return side == AstableSide::Ra ? kRaPot : kRbPot;
}

double astablePotValue(const Window& w, AstableSide side) {
    return potValue(w, astablePot(side));
}

AstableReading readAstablePage(const Window& w) {
    return readAstable(w, astablePotValue(w, AstableSide::Ra), astablePotValue(w, AstableSide::Rb));
}

AstableReading readAstable(const Window& w, double potAK, double potBK) {
    const int wiperA = w.value(kRaPot.wiper);
    const int wiperB = w.value(kRbPot.wiper);
    return {astableTimes(potAK, wiperA, potBK, wiperB, w.text("Combo1")),
            shownResistance(potAK, wiperA), shownResistance(potBK, wiperB)};
}

void writeAstableTimes(Window& w, const AstableReading& reading) {
    if (!meetsResistorMinimums(reading.shownRaK, reading.shownRbK)) {
        w.setText("Label1", kNoMessage);
        w.setText("Label2", kNoMessage);
        return;
    }
    w.setText("Label1", formatNumber(reading.times.on));
    w.setText("Label2", formatNumber(reading.times.off));
}

void writeAstableWarning(Window& w, AstableSide side, const AstableReading& reading) {
    const PotControls& pot = astablePot(side);
    // The comparison is strict, so a shown resistance exactly at the minimum counts as met and
    // blanks the warning.
    const bool below = reading.shownK(side) < pot.minimumK;
    w.setText(pot.warningLabel, below ? pot.warningText : kNoMessage);
}

void recalculateAstable(Window& w, AstableSide side) {
    const AstableReading reading = readAstablePage(w);
    writeAstableTimes(w, reading);
    writeAstableWarning(w, side, reading);
    // Unit, shown text and box last: the box is what a person types over next.
    showShownResistance(w, astablePot(side), reading.shownK(side));
}

void clearPageMessages(Window& w) {
    clearMessages(w, {"Label73", "Label69", "Label27"});
}

void onWiperMoved(Window& w, AstableSide side) {
    clearPageMessages(w);
    recalculateAstable(w, side);
}

void onPotEdited(Window& w, AstableSide side) {
    w.setText("Label27", kNoMessage);
    // Only an edit of the list redraws the pot picture; a wiper move goes straight to the
    // recalculation and leaves the picture as it was.
    showPotPicture(w, astablePot(side).picture, astablePotValue(w, side));
    recalculateAstable(w, side);
}

void onPotPicked(Window& w, AstableSide side) {
    clearPageMessages(w);
    onPotEdited(w, side);
}

void onCapacitorEdited(Window& w) {
    w.setText("Label27", kNoMessage);
    // The capacitor changes both times but neither shown resistance, so no warning or resistance
    // read-out is rewritten here.
    writeAstableTimes(w, readAstablePage(w));
    // The hold rescales from the capacitor as of the last edit or pick.
    rememberCapacitor(w, kHold);
}

void onHoldToggled(Window& w) {
    // Toggling the hold changes no reading; it only blanks the three message lines.
    clearPageMessages(w);
}

}  // namespace quorvel::astable
