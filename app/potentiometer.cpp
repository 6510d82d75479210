/*
 * Reads and writes one potentiometer's controls through the Window by the design names in
 * PotControls, leaving parsing, scaling and formatting to the model.
 */
#include "app/potentiometer.h"

#include <string>

namespace quorvel {

double potValue(const Window& w, const PotControls& pot) {
    return parsePotValue(w.text(pot.list));
}

double shownKilohms(const Window& w, const PotControls& pot) {
    // Combines the full-scale value parsed from the list with the wiper's current position through
    // shownResistance.
    return shownResistance(potValue(w, pot), w.value(pot.wiper));
}

double shownMegohms(const Window& w, const PotControls& pot) {
    // Kilohms divided by 1000: for example, 4700 K gives 4.7 megohms for the R Max comparison.
    return shownKilohms(w, pot) / 1000;
}

void showResistanceLabels(Window& w, const PotControls& pot, double shownK) {
    const ShownResistanceText shown = formatShownResistance(shownK);
    w.setText(pot.unitLabel, shown.unit);
    w.setText(pot.shownLabel, shown.text);
}

void showShownResistance(Window& w, const PotControls& pot, double shownK) {
    showResistanceLabels(w, pot, shownK);
    // The box takes the label's caption, so the two can never disagree.
    const std::string caption = w.text(pot.shownLabel);
    // Reading the label back copies whatever formatShownResistance produced, not a second
    // formatting of shownK.
    w.setText(pot.box, caption);
}

void showPotPicture(Window& w, std::string_view image, double potK) {
    if (const auto id = potPictureFor(potK)) w.setPicture(image, *id);
}

}  // namespace quorvel
