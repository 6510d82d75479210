/*
 * Carries out Hold Output. The previous capacitor over the picked one scales every shown
 * resistance. Only when all of them pass their minimums are they placed and the picked capacitor
 * remembered.
 */
#include "app/hold.h"

#include <string>

#include "app/resistance_entry.h"
#include "model/capacitor.h"
#include "model/hold.h"

namespace quorvel {

double holdRatio(const Window& w, const HoldControls& hold) {
    // Previous 1 uF with picked 10 uF gives 0.1, so a shown 100 K becomes 100 × 0.1 / 1000 = 0.01
    // megohms.
    return parseCapacitorUf(w.text(hold.previousCapacitor)) /
           parseCapacitorUf(w.text(hold.capacitorList));
}

bool holdOutput(Window& w, const HoldControls& hold, double ratio,
                std::initializer_list<HeldResistor> resistors) {
    bool accepted = true;
    for (const HeldResistor& r : resistors) {
        // The && stops checking at the first resistor that fails.
        accepted = accepted && holdAccepts((r.shownK * ratio) / 1000, r.minimum);
    }
    if (!accepted) {
        // Unticking comes before the message so that the hold box's handler, which blanks
        // messages, cannot erase it.
        w.setValue(hold.holdBox, 0);
        w.setText(hold.holdMessage, kUnableToHold);
        return false;
    }
    for (const HeldResistor& r : resistors) placeResistance(w, (r.shownK * ratio) / 1000, r.pot);
    rememberCapacitor(w, hold);
    return true;
}

bool holdOnPick(Window& w, const HoldControls& hold,
                std::initializer_list<HeldResistor> resistors) {
    // The && runs the ratio and the hold only when the box is ticked.
    return w.value(hold.holdBox) != 0 && holdOutput(w, hold, holdRatio(w, hold), resistors);
}

void rememberCapacitor(Window& w, const HoldControls& hold) {
    // A copy: `text` lends the list's own string while the write runs.
    const std::string shown = w.text(hold.capacitorList);
    w.setText(hold.previousCapacitor, shown);
}

}  // namespace quorvel
