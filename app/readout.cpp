/*
 * Writes formatted durations into value and unit labels, and tests a shown read-out against the IC
 * variant read from the window's settings.
 */
#include "app/readout.h"

#include "app/settings.h"
#include "model/duration.h"

namespace quorvel {

void showDuration(Window& w, double raw, CapacitorUnit unit, std::string_view valueLabel,
                  std::string_view unitLabel) {
    const ShownDuration shown = formatDuration(raw, unit);
    w.setText(valueLabel, shown.value);
    w.setText(unitLabel, shown.unit);
}

bool durationTooShort(const Window& w, std::string_view valueLabel, std::string_view unitLabel) {
    // Uses the label texts as displayed, not the raw duration, so the test matches what the user
    // sees.
    return isDurationTooShort(w.text(valueLabel), w.text(unitLabel), readIcVariant(w));
}

}  // namespace quorvel
