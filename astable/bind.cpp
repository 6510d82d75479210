#include "astable/bind.h"

#include "astable/display.h"
#include "astable/recalc.h"
#include "astable/typed_resistance.h"

namespace quorvel {

void bindAstableHandlers(Window& w) {
    using enum AstableSide;
    w.on("Slider1", Event::Change, [&w] { onWiperMoved(w, Ra); });
    w.on("Slider1", Event::Scroll, [&w] { onWiperMoved(w, Ra); });
    w.on("Slider2", Event::Change, [&w] { onWiperMoved(w, Rb); });
    w.on("Slider2", Event::Scroll, [&w] { onWiperMoved(w, Rb); });
    w.on("Combo2", Event::Change, [&w] { onPotEdited(w, Ra); });
    w.on("Combo2", Event::Click, [&w] { onPotPicked(w, Ra); });
    w.on("Combo3", Event::Change, [&w] { onPotEdited(w, Rb); });
    w.on("Combo3", Event::Click, [&w] { onPotPicked(w, Rb); });
    w.on("Combo1", Event::Change, [&w] { onCapacitorEdited(w); });
    w.on("Check1", Event::Click, [&w] { onHoldToggled(w); });
    w.on("Text1", Event::KeyUp, [&w] { onResistanceTyped(w, Ra); });
    w.on("Text2", Event::KeyUp, [&w] { onResistanceTyped(w, Rb); });
    w.on("Timer1", Event::Tick, [&w] { astableDisplayTick(w); });
}

std::function<void(Window&)> astableVoltageRedesign() {
    return {};
}

}  // namespace quorvel
