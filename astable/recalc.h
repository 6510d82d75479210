#pragma once
// The Astable page's recalculation and the five handlers that run it or clear the page's
// messages. Every other way of changing the circuit (typed resistances, designs, hold, smallest,
// the supply) writes the capacitor list, a pot list or a wiper, and the cascade of that write
// lands here.

#include "app/potentiometer.h"
#include "app/window.h"
#include "astable/times.h"

namespace quorvel::astable {

// The page's two potentiometers, Ra above Rb.
inline constexpr PotControls kRaPot{"Combo2",  "Slider1", "Image1",      "Text1", "Label16",
                                    "Label14", "Label44", kRaMinWarning, 5};
inline constexpr PotControls kRbPot{"Combo3",  "Slider2", "Image2",      "Text2", "Label17",
                                    "Label15", "Label45", kRbMinWarning, 3};

// The potentiometer whose control raised the event.
enum class AstableSide { Ra, Rb };

const PotControls& astablePot(AstableSide side);

// The value in kilohms of the side's pot list as it reads now.
double astablePotValue(const Window& w, AstableSide side);

// What the page's inputs give: the raw times and both shown resistances in kilohms.
struct AstableReading {
    AstableTimes times;
    double shownRaK = 0;
    double shownRbK = 0;

    double shownK(AstableSide side) const { return side == AstableSide::Ra ? shownRaK : shownRbK; }
};

// Computes from both pots, both wipers and the capacitor text as the controls hold them now.
AstableReading readAstablePage(const Window& w);

// Computes from the given pot values in kilohms, both wipers and the capacitor text as the
// controls hold them now.
AstableReading readAstable(const Window& w, double potAK, double potBK);

// Label1 and Label2: the raw times while both shown resistances meet their minimums, a blank
// otherwise.
void writeAstableTimes(Window& w, const AstableReading& reading);

// The minimum warning of one side, from its shown resistance.
void writeAstableWarning(Window& w, AstableSide side, const AstableReading& reading);

// Reads both pots, both wipers and the capacitor, writes the raw times, and shows the side's
// warning, unit, shown text and last its box.
void recalculateAstable(Window& w, AstableSide side);

// Blanks the frequency design's, the times design's and the hold's message lines, in that order.
void clearPageMessages(Window& w);

// Change and scroll of Slider1 (Ra) or Slider2 (Rb).
void onWiperMoved(Window& w, AstableSide side);
// Change of Combo2 (Ra) or Combo3 (Rb): typed text or a code write.
void onPotEdited(Window& w, AstableSide side);
// Click of Combo2 or Combo3: a value picked from the list.
void onPotPicked(Window& w, AstableSide side);
// Change of Combo1.
void onCapacitorEdited(Window& w);
// Click of Check1.
void onHoldToggled(Window& w);

}  // namespace quorvel::astable
