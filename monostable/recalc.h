#pragma once
// The Monostable page's recalculation and the five handlers that run it or clear the page's
// messages. Every other way of changing the circuit (the typed resistance, the design, the hold,
// "Smallest") writes the capacitor list, the pot list or the wiper, and the cascade of that write
// lands here. The raw duration in Label21 is all the recalculation produces; the display tick
// turns it into the read-out.

#include "app/potentiometer.h"
#include "app/window.h"

namespace quorvel::monostable {

// The page's one potentiometer, R.
inline constexpr PotControls kPot{"Combo4",  "Slider3", "Image3",      "Text3", "Label23",
                                  "Label22", "Label46", kRaMinWarning, 5};

// What the page's inputs give: the raw duration and the shown resistance in kilohms.
struct MonostableReading {
    double duration = 0;
    double shownK = 0;
};

// Computes from the given pot value in kilohms, the wiper and the capacitor text as the controls
// hold them now.
MonostableReading readMonostable(const Window& w, double potK);

// Label21: the raw duration while the shown resistance meets its minimum, a blank otherwise.
void writeRawDuration(Window& w, const MonostableReading& reading);

// The minimum warning, from the shown resistance.
void writeMinimumWarning(Window& w, const MonostableReading& reading);

// Reads the pot, the wiper and the capacitor, and writes Label21.
void recalculateMonostable(Window& w);

// Change and scroll of Slider3.
void onWiperMoved(Window& w);
// Change of Combo4: typed text or a code write.
void onPotEdited(Window& w);
// Click of Combo4: a value picked from the list.
void onPotPicked(Window& w);
// Change of Combo5: typed text or a code write; never holds.
void onCapacitorEdited(Window& w);
// Click of Check2.
void onHoldToggled(Window& w);

}  // namespace quorvel::monostable
