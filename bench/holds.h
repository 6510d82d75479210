#pragma once
// The check every benchmark makes inside its loop, with nothing of the window in it, so that a
// benchmark of the model alone includes only the model and Google Benchmark.

#include <benchmark/benchmark.h>

namespace quorvel::bench {

// Whether `held`; when not, the run is marked failed with `why`, and the loop is to break.
inline bool holds(benchmark::State& state, bool held, const char* why) {
    if (!held) state.SkipWithError(why);
    return held;
}

}  // namespace quorvel::bench
