#pragma once
// Walking the capacitor series in search of an entry a circuit can use. Both calculators search
// this way: the designs upward or downward from the capacitor in use, "Smallest" upward.

#include <optional>

#include "model/capacitor.h"

namespace quorvel {

// Upward from 1 pF to 470 uF: the first fit is the smallest capacitor that fits. Downward from
// 470 uF: the first fit is the largest.
enum class ScanDirection { Upward, Downward };

// The index of the first series entry, in the direction given, for which `fits(index,
// microfarads)` holds; nothing when none does. `fits` is asked once per entry, in order, until one
// fits, so it may also note why an entry failed.
template <class Fits>
std::optional<int> scanCapacitorSeries(ScanDirection direction, Fits&& fits) {
    const bool up = direction == ScanDirection::Upward;
    const int first = up ? CapacitorSeries::kFirst : CapacitorSeries::kLast;
    const int step = up ? 1 : -1;
    for (int i = first; i >= CapacitorSeries::kFirst && i <= CapacitorSeries::kLast; i += step) {
        if (fits(i, kCapacitorSeries(i))) return i;
    }
    return std::nullopt;
}

}  // namespace quorvel
