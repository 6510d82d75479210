// The window's own costs: building and loading it, and one tick of every timer.
#include <benchmark/benchmark.h>

#include <string>

#include "app/form.h"
#include "bench/checks.h"

namespace {

using quorvel::bench::holds;

// Checked against a window loaded beforehand: the Astable read-out that the load's first list
// write recalculates, and the load's last write. Both differ from the design's captions, which a
// window that skipped its load would still show.
void BM_CreateAndLoad(benchmark::State& state) {
    const quorvel::Form unloaded;
    quorvel::Form loaded;
    loaded.load();
    const std::string recalculated = loaded.text("Label1");
    const std::string lastWritten = loaded.text("repoff");
    if (recalculated == unloaded.text("Label1") || lastWritten == unloaded.text("repoff")) {
        state.SkipWithError("the load leaves the design's captions");
        return;
    }
    for (auto _ : state) {
        quorvel::Form f;
        f.load();
        if (!holds(state, f.text("Label1") == recalculated && f.text("repoff") == lastWritten,
                   "the load did not run to its end with its recalculations")) {
            break;
        }
    }
}
BENCHMARK(BM_CreateAndLoad);

// Each timer's blink counter moves on every one of its ticks.
void BM_TickAllTimers(benchmark::State& state) {
    quorvel::Form f;
    f.load();
    f.moveTo("Slider1", 500);
    f.moveTo("Slider2", 500);
    quorvel::bench::TextWatch astable(f, "Label85");
    quorvel::bench::TextWatch monostable(f, "Label70");
    quorvel::bench::TextWatch help(f, "Label98");
    for (auto _ : state) {
        f.tick("Timer1");
        f.tick("Timer2");
        f.tick("Timer3");
        if (!holds(state, astable.moved() && monostable.moved() && help.moved(),
                   "a timer's tick did not advance its blink counter")) {
            break;
        }
    }
}
BENCHMARK(BM_TickAllTimers);

}  // namespace
