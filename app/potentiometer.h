#pragma once
// The controls of one potentiometer, and the two operations that write them.

#include <string_view>

#include "app/window.h"
#include "model/potentiometer.h"

namespace quorvel {

// The controls that belong to one potentiometer, by their design names.
struct PotControls {
    std::string_view list;          // full-scale value list
    std::string_view wiper;         // scroll bar
    std::string_view picture;       // resistor picture
    std::string_view box;           // resistance box
    std::string_view unitLabel;     // "K" or "M"
    std::string_view shownLabel;    // hidden: the last shown value, to put the box back
    std::string_view warningLabel;  // minimum warning
    std::string_view warningText;
    double minimumK;  // least shown resistance, kilohms
};

// The pot's value in kilohms as its list reads now, and the resistance it shows with its wiper:
// in kilohms, and in megohms for the R Max tests.
double potValue(const Window& w, const PotControls& pot);
double shownKilohms(const Window& w, const PotControls& pot);
double shownMegohms(const Window& w, const PotControls& pot);

// Writes a shown resistance in kilohms into the unit label and the hidden shown-text label only.
void showResistanceLabels(Window& w, const PotControls& pot, double shownK);

// Shows a shown resistance in kilohms: the unit label, then the hidden shown-text label, then
// the box copied from it.
void showShownResistance(Window& w, const PotControls& pot, double shownK);

// Shows the resistor picture of a pot value in `image`; any value outside the lists leaves the
// image as it was.
void showPotPicture(Window& w, std::string_view image, double potK);

}  // namespace quorvel
