#pragma once
// The Voltage page: the supply and the IC variant that both calculators read back from the
// controls (R Max from Label71's caption, the variant from `cmos`).

#include <functional>
#include <string_view>

#include "app/window.h"

namespace quorvel {

inline constexpr std::string_view kVoltageTooLow = "Voltage Too Low";

// A design that failed for want of supply voltage is run again when the supply or the variant
// changes. Each calculator hands in its re-run; both are needed.
struct VoltageRedesigns {
    std::function<void(Window&)> onOffTimes;  // the astable ON and OFF times entry
    std::function<void(Window&)> onTime;      // the monostable ON time entry
};

void bindVoltagePage(Window& w, VoltageRedesigns redesigns);

void onSupplyPicked(Window& w, const VoltageRedesigns& redesigns);
void onIcVariantToggled(Window& w, const VoltageRedesigns& redesigns);

}  // namespace quorvel
