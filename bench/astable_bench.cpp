// The Astable page under a dragged slider and under its 100 ms display tick.
#include <benchmark/benchmark.h>

#include "app/form.h"

namespace {

using quorvel::Form;

// A drag of the Ra slider across every position: a recalculation on each scroll event and once
// more when the drag ends.
void BM_DragRaSliderAcrossAllPositions(benchmark::State& state) {
    Form f;
    f.load();
    f.moveTo("Slider2", 500);
    bool down = true;
    for (auto _ : state) {
        for (int i = 0; i <= 1000; ++i) f.scroll("Slider1", down ? i : 1000 - i);
        f.moveTo("Slider1", down ? 1000 : 0);
        down = !down;
        benchmark::DoNotOptimize(f.text("Label1"));
    }
    state.SetItemsProcessed(state.iterations() * 1001);
}
BENCHMARK(BM_DragRaSliderAcrossAllPositions);

// One tick with every read-out showing and the scope drawn.
void BM_AstableDisplayTick(benchmark::State& state) {
    Form f;
    f.load();
    f.moveTo("Slider1", 1000);
    f.moveTo("Slider2", 1000);
    for (auto _ : state) {
        f.tick("Timer1");
        benchmark::DoNotOptimize(f.text("Label47"));
    }
}
BENCHMARK(BM_AstableDisplayTick);

}  // namespace
