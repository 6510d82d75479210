// The Monostable page under its 100 ms display tick, an ON-time design and the longest pulse.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "app/form.h"

namespace {

using quorvel::Form;

// One tick while a pulse runs: elapsed count, bar, read-out, LED and both marks.
void BM_MonostableDisplayTick(benchmark::State& state) {
    Form f;
    f.load();
    f.pick("Combo4", " 10 M");
    f.moveTo("Slider3", 1000);
    f.type("Combo5", "470 uF");
    f.press("Command1");
    for (auto _ : state) {
        f.tick("Timer2");
        benchmark::DoNotOptimize(f.text("Label58"));
    }
    if (f.text("Label19") != "ON") state.SkipWithError("no pulse ran");
}
BENCHMARK(BM_MonostableDisplayTick);

// An ON time that the capacitor in use cannot give, so the whole series is searched upward;
// R Max 6 lets no entry fit, the longest search there is. Two entries alternate so that every
// run designs afresh.
void BM_MonostableOnTimeDesignFullSearch(benchmark::State& state) {
    Form f;
    f.load();
    f.pick("Combo12", "4.5");
    bool odd = false;
    for (auto _ : state) {
        f.type("Text7", odd ? "5000" : "5001");
        odd = !odd;
        benchmark::DoNotOptimize(f.text("Label67"));
    }
    if (f.text("Label67") != "Voltage Too Low") {
        state.SkipWithError("the search found a capacitor or never ran");
    }
}
BENCHMARK(BM_MonostableOnTimeDesignFullSearch);

// The same search ending in a design: the capacitor, pot and wiper written with their cascades.
void BM_MonostableOnTimeDesignPlaced(benchmark::State& state) {
    Form f;
    f.load();
    bool odd = false;
    for (auto _ : state) {
        f.type("Combo5", "1 pF");
        f.type("Text7", odd ? "5000" : "5001");
        odd = !odd;
        benchmark::DoNotOptimize(f.value("Slider3"));
    }
    if (f.text("Combo5") != "470 uF" || f.value("Slider3") != 967) {
        state.SkipWithError("the design did not end at 470 uF with the wiper at 967");
    }
}
BENCHMARK(BM_MonostableOnTimeDesignPlaced);

// The longest pulse there is, 470 uF at 10 megohms: pressed, released and ticked to its end.
void BM_MonostableLongestPulse(benchmark::State& state) {
    Form f;
    f.load();
    f.pick("Combo4", " 10 M");
    f.moveTo("Slider3", 1000);
    f.type("Combo5", "470 uF");
    f.tick("Timer2");
    std::int64_t ticks = 0;
    for (auto _ : state) {
        f.press("Command1");
        f.release("Command1");
        while (f.text("Label19") == "ON") {
            f.tick("Timer2");
            ++ticks;
        }
    }
    if (ticks != 51701 * state.iterations()) {
        state.SkipWithError("a pulse did not run its 51701 ticks");
    }
    state.counters["ticks"] = benchmark::Counter(static_cast<double>(ticks) / state.iterations());
    state.SetItemsProcessed(ticks);
}
BENCHMARK(BM_MonostableLongestPulse)->Unit(benchmark::kMillisecond);

}  // namespace
