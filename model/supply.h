#pragma once
// The supply settings both calculators obey: the IC variant with its limits, and R Max, the
// largest total timing resistance the supply allows.

#include <array>
#include <string>
#include <string_view>

namespace quorvel {

enum class IcVariant { Bipolar, Cmos };

// What one variant of the IC can do. The shortest duration is given in the units the callers
// compare it in, each as its own exact literal, so no conversion can move a limit by a bit.
struct IcLimits {
    double minDurationSeconds;  // 1e-7 or 4e-8
    double minDurationUs;       // 0.1 or 0.04
    double minDurationNs;       // 100 or 40
    double maxFrequencyMhz;     // 4.8 or 11.5
    double maxFrequencyKhz;     // 4800 or 11500
};

// A value for each IC variant, looked up as kTable[variant].
template <typename T>
struct PerIcVariant {
    T bipolar;
    T cmos;
    constexpr const T& operator[](IcVariant v) const {
        return v == IcVariant::Cmos ? cmos : bipolar;
    }
};

inline constexpr PerIcVariant<IcLimits> kIcLimits{
    {1e-7, 0.1, 100, 4.8, 4800},
    {4e-8, 0.04, 40, 11.5, 11500},
};

// The duty text a change of variant writes into the duty entry.
inline constexpr PerIcVariant<std::string_view> kResetDutyText{"51", "52"};

// The supplies offered in the supply list, in volts, in list order.
inline constexpr std::array<std::string_view, 18> kSupplyVoltages{
    "4.5", "4.8",  "5",    "6",  "7.2",  "7.5",  "8.4",  "9",    "9.6",
    "10",  "10.5", "10.8", "12", "13.2", "13.5", "13.8", "14.4", "15",
};

// R Max of the CMOS IC, in megohms, whatever the supply.
inline constexpr double kCmosRMax = 20;

// R Max in megohms for a supply text: for the bipolar IC the supply times one third (held in
// single precision), divided by 0.25 and floored to two decimals; 20 for CMOS. A supply so large
// that the rule leaves the double range allows no resistance at all, like a supply without a
// number: R Max 0.
double computeRMax(std::string_view supplyText, IcVariant variant);

// The caption that shows R Max: a blank and the number, with "+" after it for CMOS.
std::string formatRMax(double rMax, IcVariant variant);

}  // namespace quorvel
