/*
 * Reads the supply settings straight from the window's controls on every call.
 */
#include "app/settings.h"

#include "model/number_text.h"

namespace quorvel {

double readRMax(const Window& w) {
    return parseLeadingNumber(w.text("Label71"));
}

IcVariant readIcVariant(const Window& w) {
    // Any nonzero value of the cmos control counts as ticked.
    return w.value("cmos") != 0 ? IcVariant::Cmos : IcVariant::Bipolar;
}

}  // namespace quorvel
