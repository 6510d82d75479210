#include "model/capacitor.h"

#include <stdexcept>

#include "model/number_text.h"

namespace quorvel {

double CapacitorSeries::operator()(int index) const {
    if (index < kFirst || index > kLast) throw std::out_of_range("capacitor index");
    return kValues[static_cast<std::size_t>(index - kFirst)];
}

std::string formatCapacitorEntry(int index) {
    const double v = kCapacitorSeries(index);
    // The bands are three separate tests on the index: up to 4700 pF is written in pF, only
    // 10, 22 and 47 nF in nF, and from 0.1 uF on in uF.
    std::string t;
    if (index > 15) t = formatNumberLeadingBlank(v) + " uF";
    if (index < 16 && index > 12) t = formatNumberLeadingBlank(v * 1000) + " nF";
    if (index < 13) t = formatNumberLeadingBlank(v * 1000000) + " pF";
    t.erase(0, 1);
    if (parseLeadingNumber(t) < 1) t = "0" + t;
    return t;
}

double parseCapacitorUf(std::string_view text) {
    double c = parseLeadingNumber(text);
    const std::string unit = lastChars(text, 2);
    if (unit == "nF") c = c / 1000;
    if (unit == "pF") c = c / 1000000;
    return c;
}

CapacitorUnit capacitorUnitOf(std::string_view text) {
    const std::string unit = lastChars(text, 2);
    if (unit == "nF") return CapacitorUnit::Nanofarad;
    if (unit == "pF") return CapacitorUnit::Picofarad;
    return CapacitorUnit::Microfarad;
}

}  // namespace quorvel
