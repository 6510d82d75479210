// The window's own costs: building and loading it, and one tick of every timer.
#include <benchmark/benchmark.h>

#include "app/form.h"

namespace {

void BM_CreateAndLoad(benchmark::State& state) {
    for (auto _ : state) {
        quorvel::Form f;
        f.load();
        benchmark::DoNotOptimize(f.text("Label71"));
    }
}
BENCHMARK(BM_CreateAndLoad);

void BM_TickAllTimers(benchmark::State& state) {
    quorvel::Form f;
    f.load();
    f.moveTo("Slider1", 500);
    f.moveTo("Slider2", 500);
    for (auto _ : state) {
        f.tick("Timer1");
        f.tick("Timer2");
        f.tick("Timer3");
    }
}
BENCHMARK(BM_TickAllTimers);

}  // namespace
