#pragma once
// The supply settings as the calculators read them: afresh from the Voltage page's controls at
// every use, never handed around.

#include "app/window.h"
#include "model/supply.h"

namespace quorvel {

// R Max in megohms: the leading number of the R Max caption (its blank and "+" ignored).
double readRMax(const Window& w);

// Cmos while the `cmos` box is ticked, Bipolar otherwise.
IcVariant readIcVariant(const Window& w);

}  // namespace quorvel
