// The number-text round trip that every handler runs on every control it reads and writes.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/number_text.h"

namespace {

// Values of the kinds the controls hold: wipers, raw durations, elapsed seconds, R Max, sums
// that need the 15-digit rounding, and the rare very small and very large ones.
const std::vector<double>& sampleValues() {
    static const std::vector<double> values = {
        0,     1,        16,    500,     0.0693, 0.06931, 72.1 + 0.1, 0.1 + 0.2, 6.66,
        13.33, 1234.567, 16.67, 0.00001, 9.9e-6, 2.5e20,  -2,         99.9,      0.333333,
    };
    return values;
}

void BM_FormatNumber(benchmark::State& state) {
    const auto& values = sampleValues();
    for (auto _ : state) {
        for (double x : values) benchmark::DoNotOptimize(quorvel::formatNumber(x));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_FormatNumber);

void BM_ParseLeadingNumber(benchmark::State& state) {
    std::vector<std::string> texts;
    for (double x : sampleValues()) texts.push_back(quorvel::formatNumberLeadingBlank(x) + " uF");
    for (auto _ : state) {
        for (const auto& t : texts) benchmark::DoNotOptimize(quorvel::parseLeadingNumber(t));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_ParseLeadingNumber);

void BM_RoundTrip(benchmark::State& state) {
    const auto& values = sampleValues();
    for (auto _ : state) {
        for (double x : values) {
            benchmark::DoNotOptimize(quorvel::parseLeadingNumber(quorvel::formatNumber(x)));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_RoundTrip);

}  // namespace
