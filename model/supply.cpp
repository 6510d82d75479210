#include "model/supply.h"

#include <cmath>

#include "model/number_text.h"

namespace quorvel {

double computeRMax(std::string_view supplyText, IcVariant variant) {
    if (variant == IcVariant::Cmos) return kCmosRMax;
    const double volts = parseLeadingNumber(supplyText);
    // One third as the single-precision constant: it is what makes 13.2 V give 17.6, not 17.59.
    const double third = static_cast<double>(1.0f / 3.0f);
    double x = volts * third;
    x = x / 0.25;
    x = x * 100;
    if (!std::isfinite(x)) return 0;
    return std::floor(x) / 100;
}

std::string formatRMax(double rMax, IcVariant variant) {
    std::string caption = formatNumberLeadingBlank(rMax);
    if (variant == IcVariant::Cmos) caption += '+';
    return caption;
}

}  // namespace quorvel
