// The Astable page under a dragged slider and under its 100 ms display tick.
#include <benchmark/benchmark.h>

#include <string>

#include "app/form.h"
#include "bench/checks.h"

namespace {

using quorvel::Form;
using quorvel::bench::holds;

// A drag of the Ra slider across every position: a recalculation on each scroll event and once
// more when the drag ends.
void BM_DragRaSliderAcrossAllPositions(benchmark::State& state) {
    Form f;
    f.load();
    f.moveTo("Slider2", 500);
    // The ON time at either end, reached without a drag. Each drag starts at the other end, so
    // only its scroll events can have put up the time of the end it reaches.
    f.moveTo("Slider1", 1000);
    const std::string atTop = f.text("Label1");
    f.moveTo("Slider1", 0);
    const std::string atBottom = f.text("Label1");
    if (atTop == atBottom) {
        state.SkipWithError("the wiper does not change the ON time");
        return;
    }
    bool down = true;
    for (auto _ : state) {
        for (int i = 0; i <= 1000; ++i) f.scroll("Slider1", down ? i : 1000 - i);
        if (!holds(state, f.text("Label1") == (down ? atTop : atBottom),
                   "the drag did not recalculate the page")) {
            break;
        }
        f.moveTo("Slider1", down ? 1000 : 0);
        down = !down;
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
    quorvel::bench::TextWatch blink(f, "Label85");
    for (auto _ : state) {
        f.tick("Timer1");
        if (!holds(state, blink.moved(), "a tick did not advance the blink counter")) break;
    }
}
BENCHMARK(BM_AstableDisplayTick);

}  // namespace
