/*
 * Turns pot texts into kilohms and a pot value with a wiper into two resistances: the exact
 * megohms that feed fitsResistorLimits, and the truncated shown kilohms that feed
 * meetsResistorMinimums and the boxes. It also picks the resistor picture for a pot value.
 */
#include "model/potentiometer.h"

#include <cmath>

#include "model/number_text.h"

namespace quorvel {

double parsePotValue(std::string_view text) {
    const double v = parseLeadingNumber(text);
    // Checked before the megohm mapping, so an oversized text gives 0 instead of carrying an
    // overflowing product into the resistance formulas.
    if (std::fabs(v) > kPotValueLimit) return 0;
    // The megohm items carry their number in megohms; every other number counts as kilohms.
    if (v == 2.2) return 2200;
    if (v == 4.7) return 4700;
    if (v == 1) return 1000;
    if (v == 10) return 10000;
    return v;
}

double timingResistance(double potK, int wiper) {
    return (static_cast<double>(wiper) / 1000000) * potK;
}

double shownResistance(double potK, int wiper) {
    const double product = potK * static_cast<double>(wiper);
    // Ordinary pots keep tenths of a kilohm: 100 K at wiper 149 gives 14900, then 149, then 14.9.
    // On 47 K, wiper 149 gives 7003, then 700, then 7.00.
    if (potK != 47) return std::floor(product / 100) / 10;
    // The smallest potentiometer shows hundredths of a kilohm until its reading reaches 10.
    double r = std::floor(product / 10) / 100;
    // At full scale the 47 K pot reads 47, which is at least 10 and so falls back to one decimal.
    if (r >= 10) r = std::floor(r * 10) / 10;
    return r;
}

ShownResistanceText formatShownResistance(double shownK) {
    // 2200 kilohms gives "M" and "2.2"; 1234.5 gives floor(123.45) = 123, then "1.23".
    if (shownK >= 1000) return {"M", formatNumber(std::floor(shownK / 10) / 100)};
    return {"K", formatNumber(shownK)};
}

std::optional<int> potPictureFor(double potK) {
    for (const PotValue& pot : kPotValues) {
        // An exact comparison works because parsePotValue returns exactly these literals for the
        // megohm items.
        if (potK == pot.kilohms) return pot.pictureId;
    }
    return std::nullopt;
}

bool meetsResistorMinimums(double shownRaK, double shownRbK) {
    return shownRaK >= 5 && shownRbK >= 3;
}

bool meetsResistorMinimums(double shownRK) {
    return shownRK >= 5;
}

bool fitsResistorLimits(double ra, double rb, double rMax) {
    return ra > kRaMin && rb > kRbMin && ra <= kResistorMax && rb <= kResistorMax &&
           ra + rb <= rMax;
}

bool fitsResistorLimits(double r, double rMax) {
    return r > kRaMin && r <= kResistorMax && r <= rMax;
}

}  // namespace quorvel
