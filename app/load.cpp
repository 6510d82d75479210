#include "app/load.h"

#include "model/messages.h"
#include "model/number_text.h"

namespace quorvel {

// The order matters: each list and pot write runs that page's recalculation, nested, against
// whatever the other controls still hold at that moment.
void onWindowLoad(Window& w) {
    for (const char* image : {"Image1", "Image2", "Image3"}) w.setPicture(image, 100);

    w.setText("Combo1", "1 uF");
    w.setText("Combo2", "100 K");
    w.setText("Combo3", "100 K");
    w.setText("Combo4", "100 K");
    w.setText("Combo5", "1 uF");

    // The Help page's demonstration lists have no handlers.
    w.setText("Combo8", "1 uF");
    w.setText("Combo6", "100 K");

    // Unit and supply lists answer only a person's pick, so these writes run nothing and R Max
    // keeps its design caption until a supply is picked.
    w.setText("Combo7", "  Hz");
    for (const char* unit : {"Combo9", "Combo10", "Combo11"}) w.setText(unit, "Secs");
    w.setText("Combo12", "12");

    w.setText("Label26", "1 uF");
    w.setText("Label29", "1 uF");
    for (const char* line : {"Label69", "Label67", "Label19"}) w.setText(line, kNoMessage);
    for (const char* shown : {"Label14", "Label15", "Label22"}) w.setText(shown, formatNumber(0));
    w.setText("Label21", kNoMessage);
    w.setText("Label25", formatNumber(0));
    w.setText("repon", formatNumber(0));
    w.setText("repoff", formatNumber(0));
}

}  // namespace quorvel
