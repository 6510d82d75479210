// The Monostable page under its 100 ms display tick, an ON-time design and the longest pulse.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "app/form.h"
#include "bench/checks.h"

namespace {

using quorvel::Form;
using quorvel::bench::holds;

// One tick while a pulse runs: elapsed count, bar, read-out, LED and both marks. The trigger stays
// down, so the pulse never ends and every tick counts its seconds on.
void BM_MonostableDisplayTick(benchmark::State& state) {
    Form f;
    f.load();
    f.pick("Combo4", " 10 M");
    f.moveTo("Slider3", 1000);
    f.type("Combo5", "470 uF");
    f.press("Command1");
    quorvel::bench::TextWatch elapsed(f, "Label24");
    for (auto _ : state) {
        f.tick("Timer2");
        if (!holds(state, elapsed.moved(), "a tick did not count the running pulse on")) break;
    }
}
BENCHMARK(BM_MonostableDisplayTick);

// An ON time that the capacitor in use cannot give, so the whole series is searched upward;
// R Max 6 lets no entry fit, the longest search there is. Two entries alternate so that every
// run designs afresh.
void BM_MonostableOnTimeDesignFullSearch(benchmark::State& state) {
    Form f;
    f.load();
    f.pick("Combo12", "4.5");
    quorvel::bench::ChangeLog changes(f);
    bool odd = false;
    for (auto _ : state) {
        f.type("Text7", odd ? "5000" : "5001");
        odd = !odd;
        if (!holds(state, changes.wrote("Label67", "Voltage Too Low"),
                   "a run did not search the whole series to its failure")) {
            break;
        }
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
        if (!holds(state, f.text("Combo5") == "470 uF" && f.value("Slider3") == 967,
                   "the design did not end at 470 uF with the wiper at 967")) {
            break;
        }
    }
}
BENCHMARK(BM_MonostableOnTimeDesignPlaced);

// The longest pulse there is, 470 uF at 10 megohms: pressed, released and ticked to its end.
void BM_MonostableLongestPulse(benchmark::State& state) {
    constexpr std::int64_t kPulseTicks = 51701;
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
        // Bounded, so a pulse that never ends is reported rather than waited for.
        std::int64_t pulse = 0;
        while (f.text("Label19") == "ON" && pulse <= kPulseTicks) {
            f.tick("Timer2");
            ++pulse;
        }
        ticks += pulse;
        if (!holds(state, pulse == kPulseTicks, "a pulse did not run its 51701 ticks")) break;
    }
    state.counters["ticks"] = benchmark::Counter(static_cast<double>(ticks) / state.iterations());
    state.SetItemsProcessed(ticks);
}
BENCHMARK(BM_MonostableLongestPulse)->Unit(benchmark::kMillisecond);

}  // namespace
