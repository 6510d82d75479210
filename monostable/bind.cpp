/*
 * Wires each Monostable control event to its handler and hands the Voltage page the design to run
 * again.
 */
#include "monostable/bind.h"

#include "model/supply.h"
#include "monostable/design.h"
#include "monostable/display.h"
#include "monostable/hold.h"
#include "monostable/recalc.h"
#include "monostable/typed_resistance.h"

namespace quorvel::monostable {

void bindHandlers(Window& w) {
    // Change and scroll both recompute, so dragging the slider updates the page as it moves, not
    // only when it is let go.
    w.on("Slider3", Event::Change, [&w] { onWiperMoved(w); });
    w.on("Slider3", Event::Scroll, [&w] { onWiperMoved(w); });
    w.on("Combo4", Event::Change, [&w] { onPotEdited(w); });
    w.on("Combo4", Event::Click, [&w] { onPotPicked(w); });
    w.on("Combo5", Event::Change, [&w] { onCapacitorEdited(w); });
    w.on("Combo5", Event::Click, [&w] { onCapacitorPicked(w); });
    w.on("Check2", Event::Click, [&w] { onHoldToggled(w); });
    w.on("Command4", Event::Click, [&w] { findSmallestCapacitor(w); });
    w.on("Text3", Event::KeyUp, [&w] { onResistanceTyped(w); });
    // Press and release split the trigger: the press starts or holds the pulse, and the release
    // only lets the tick end it.
    w.on("Command1", Event::MouseDown, [&w] { startTrigger(w); });
    w.on("Command1", Event::MouseUp, [&w] { releaseTrigger(w); });
    w.on("Timer2", Event::Tick, [&w] { monostableDisplayTick(w); });
    // Typing an ON time and picking its unit both run the full design for the IC in use.
    w.on("Text7", Event::Change, [&w] { solveFromOnTime(w); });
    w.on("Combo11", Event::Click, [&w] { solveFromOnTime(w); });
}

// The re-run after a supply or IC change judges a too-short entry by the bipolar IC's floor and
// message, whichever IC is in use.
std::function<void(Window&)> voltageRedesign() {
    return [](Window& w) { designFromOnTime(w, IcVariant::Bipolar); };
}

}  // namespace quorvel::monostable
