// The number-text round trip that every handler runs on every control it reads and writes.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "bench/holds.h"
#include "model/number_text.h"

namespace {

using quorvel::bench::holds;

struct Sample {
    double value;
    std::string_view text;  // as the controls show it
};

// Values of the kinds the controls hold: wipers, raw durations, elapsed seconds, R Max, sums
// that need the 15-digit rounding, and the rare very small and very large ones.
const std::vector<Sample>& samples() {
    static const std::vector<Sample> values = {
        {0, "0"},
        {1, "1"},
        {16, "16"},
        {500, "500"},
        {0.0693, "0.0693"},
        {0.06931, "0.06931"},
        {72.1 + 0.1, "72.2"},
        {0.1 + 0.2, "0.3"},
        {6.66, "6.66"},
        {13.33, "13.33"},
        {1234.567, "1234.567"},
        {16.67, "16.67"},
        {0.00001, "1e-5"},
        {9.9e-6, "9.9e-6"},
        {2.5e20, "2.5e20"},
        {-2, "-2"},
        {99.9, "99.9"},
        {0.333333, "0.333333"},
    };
    return values;
}

// The number a text starts with, as the C library reads it, to compare each reading with.
double namedNumber(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

void BM_FormatNumber(benchmark::State& state) {
    const auto& values = samples();
    for (auto _ : state) {
        int wrong = 0;
        for (const Sample& s : values) wrong += quorvel::formatNumber(s.value) != s.text;
        if (!holds(state, wrong == 0, "a number was not written as the controls show it")) break;
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_FormatNumber);

void BM_ParseLeadingNumber(benchmark::State& state) {
    std::vector<std::string> texts;
    std::vector<double> numbers;
    for (const Sample& s : samples()) {
        texts.push_back(quorvel::formatNumberLeadingBlank(s.value) + " uF");
        numbers.push_back(namedNumber(texts.back()));
    }
    for (auto _ : state) {
        int wrong = 0;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            wrong += quorvel::parseLeadingNumber(texts[i]) != numbers[i];
        }
        if (!holds(state, wrong == 0, "a text was not read as the number it starts with")) break;
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_ParseLeadingNumber);

void BM_RoundTrip(benchmark::State& state) {
    const auto& values = samples();
    std::vector<double> numbers;
    for (const Sample& s : values) numbers.push_back(namedNumber(std::string(s.text)));
    for (auto _ : state) {
        int wrong = 0;
        for (std::size_t i = 0; i < values.size(); ++i) {
            wrong +=
                quorvel::parseLeadingNumber(quorvel::formatNumber(values[i].value)) != numbers[i];
        }
        if (!holds(state, wrong == 0, "a number did not come back as its text names it")) break;
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_RoundTrip);

}  // namespace
