/*
 * Connects each control of the Astable page and its entry panel to the handler that recomputes or
 * redesigns the page. The Ra side uses Slider1, Combo2 and Text1, and the Rb side uses Slider2,
 * Combo3 and Text2. The design tabs Text6/Text8/Combo7 and Text4/Text5/Combo9/Combo10 each rerun
 * their whole design. Every lambda holds the window by reference, so the window must outlive its
 * bindings.
 */
#include "astable/bind.h"

#include "astable/display.h"
#include "astable/duty_adjust.h"
#include "astable/frequency_design.h"
#include "astable/hold.h"
#include "astable/on_off_design.h"
#include "astable/recalc.h"
#include "astable/typed_resistance.h"

namespace quorvel::astable {

void bindHandlers(Window& w) {
    using enum AstableSide;
    // Change and Scroll run the same handler, so either kind of slider movement recomputes the
    // page for that side.
    w.on("Slider1", Event::Change, [&w] { onWiperMoved(w, Ra); });
    w.on("Slider1", Event::Scroll, [&w] { onWiperMoved(w, Ra); });
    w.on("Slider2", Event::Change, [&w] { onWiperMoved(w, Rb); });
    w.on("Slider2", Event::Scroll, [&w] { onWiperMoved(w, Rb); });
    w.on("Combo2", Event::Change, [&w] { onPotEdited(w, Ra); });
    w.on("Combo2", Event::Click, [&w] { onPotPicked(w, Ra); });
    w.on("Combo3", Event::Change, [&w] { onPotEdited(w, Rb); });
    w.on("Combo3", Event::Click, [&w] { onPotPicked(w, Rb); });
    // A typed capacitor goes to onCapacitorEdited, while a pick from the list goes to
    // onCapacitorPicked below, where Hold Output applies.
    w.on("Combo1", Event::Change, [&w] { onCapacitorEdited(w); });
    w.on("Check1", Event::Click, [&w] { onHoldToggled(w); });
    w.on("Text1", Event::KeyUp, [&w] { onResistanceTyped(w, Ra); });
    w.on("Text2", Event::KeyUp, [&w] { onResistanceTyped(w, Rb); });
    w.on("Timer1", Event::Tick, [&w] { astableDisplayTick(w); });

    w.on("Combo1", Event::Click, [&w] { onCapacitorPicked(w); });
    w.on("Command2", Event::Click, [&w] { findSmallestCapacitor(w); });

    // The unit lists answer only a pick; a unit typed into them counts from the next design on.
    w.on("Text6", Event::Change, [&w] { solveFromFrequencyAndDuty(w); });
    w.on("Text8", Event::Change, [&w] { solveFromFrequencyAndDuty(w); });
    w.on("Combo7", Event::Click, [&w] { solveFromFrequencyAndDuty(w); });
    // adjustDutyCycle itself returns at once unless Label73 shows one of the two "Click Here To
    // Adjust" captions.
    w.on("Label73", Event::Click, [&w] { adjustDutyCycle(w); });

    w.on("Text4", Event::Change, [&w] { solveFromOnOffTimes(w); });
    w.on("Text5", Event::Change, [&w] { solveFromOnOffTimes(w); });
    w.on("Combo9", Event::Click, [&w] { solveFromOnOffTimes(w); });
    w.on("Combo10", Event::Click, [&w] { solveFromOnOffTimes(w); });
    w.on("Label69", Event::Click, [&w] { solveFromOnOffTimes(w); });
}

std::function<void(Window&)> voltageRedesign() {
    // The IC variant is not read from the page here: the ON/OFF design always runs with the
    // bipolar minimums.
    return [](Window& w) { solveFromOnOffTimesWithBipolarMinimums(w); };
}

}  // namespace quorvel::astable
