/*
 * Writes a chosen design into a page in order: the capacitor entry only when one was chosen, then
 * each resistance through its potentiometer.
 */
#include "app/design.h"

#include "app/resistance_entry.h"
#include "model/capacitor.h"

namespace quorvel {

void writeDesign(Window& w, std::string_view capacitorList, std::optional<int> capacitorIndex,
                 std::initializer_list<DesignedResistor> resistors) {
    if (capacitorIndex) w.setText(capacitorList, formatCapacitorEntry(*capacitorIndex));
    for (const DesignedResistor& r : resistors) placeResistance(w, r.megohms, r.pot);
}

}  // namespace quorvel
