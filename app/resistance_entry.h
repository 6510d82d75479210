#pragma once
// Putting a resistance onto a potentiometer: a computed one (placeResistance, used by the
// designs, the hold and "Smallest") and a typed one (applyTypedResistance, the key-up of a
// resistance box). Both write the pot list first and the wiper second; those writes run the
// page's own pot and wiper handlers, which recompute the page.

#include <array>
#include <functional>
#include <string_view>

#include "app/potentiometer.h"
#include "app/window.h"

namespace quorvel {

// One typed-resistance box with the controls it drives, and the page's message lines that every
// key release blanks (unused slots stay empty).
struct ResistanceEntry {
    PotControls pot;
    std::array<std::string_view, 3> messageLines;
};

// Sets a computed resistance in megohms on "10 M" above 1 megohm, on "1 M" above 0.1 megohm and
// on "100 K" otherwise, with the wiper rounded half to even. Callers pass 0 < R <= 10; anything
// outside is held to that range, so the wiper always stays within 0 to 1000.
void placeResistance(Window& w, double megohms, const PotControls& target);

// The page's own recomputation after a typed value was placed: it is handed the pot value in
// kilohms chosen for the entry and writes the raw times, the entry's unit and shown text (not its
// box) and the entry's warning.
using TypedResistanceRecompute = std::function<void(Window&, double chosenPotK)>;

// The key-up of a resistance box. Reads the typed number in the unit the label beside the box
// shows, puts it on "100 K", "   1 M" or " 10 M", recomputes the page and shows the resistance
// actually set. A number out of range, negative or unreadable puts the last shown text back.
void applyTypedResistance(Window& w, const ResistanceEntry& entry,
                          const TypedResistanceRecompute& recompute);

}  // namespace quorvel
