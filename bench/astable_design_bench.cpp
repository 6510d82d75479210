// The Astable page's designs: the longest duty-cycle adjustment, a frequency design that searches
// the capacitor series, and a design from ON and OFF times.
#include <benchmark/benchmark.h>

#include "app/form.h"
#include "astable/frequency_design.h"
#include "bench/checks.h"

namespace {

using quorvel::Form;
using quorvel::bench::holds;

// 4.8 MHz from 99.9 %: 48 whole steps down, one back, ten tenths down; 59 passes, each with a
// nested frequency design, and the design of 51.9 % written at the end.
void BM_LongestDutyAdjustment(benchmark::State& state) {
    Form f;
    f.load();
    f.pick("Combo7", "MHz");
    f.type("Text6", "4.8");
    for (auto _ : state) {
        state.PauseTiming();
        f.type("Combo1", "1 uF");
        f.type("Text8", "99.9");  // fails at the OFF floor and invites the click
        state.ResumeTiming();
        f.click("Label73");
        if (!holds(state, f.text("Text8") == "51.9" && f.text("Combo1") == "2.2 pF",
                   "the adjustment did not end at 51.9 % with 2.2 pF")) {
            break;
        }
    }
}
BENCHMARK(BM_LongestDutyAdjustment)->Unit(benchmark::kMicrosecond);

// 4.8 MHz at 50.1 %: every one of the 27 capacitors is tried and none fits.
void BM_FrequencyDesignSearchingTheWholeSeries(benchmark::State& state) {
    Form f;
    f.load();
    f.pick("Combo7", "MHz");
    f.type("Text8", "50.1");
    f.type("Text6", "4.8");
    quorvel::bench::ChangeLog changes(f);
    bool alternate = true;
    for (auto _ : state) {
        f.type("Text6", alternate ? "4.80" : "4.8");  // the same number, another text
        alternate = !alternate;
        if (!holds(state, changes.wrote("Label73", quorvel::astable::kDutyCycleTooSmall),
                   "a run did not search the whole series to its failure")) {
            break;
        }
    }
}
BENCHMARK(BM_FrequencyDesignSearchingTheWholeSeries);

// Puts "1 uF" and both wipers at 0 back, untimed, so every run designs and writes afresh.
void restartFrom1uF(benchmark::State& state, Form& f) {
    state.PauseTiming();
    f.type("Combo1", "1 uF");
    f.moveTo("Slider1", 0);
    f.moveTo("Slider2", 0);
    state.ResumeTiming();
}

// 1 KHz at 51 % from "1 uF": the search runs down to "4700 pF" and the design is written, each
// write recomputing the page.
void BM_FrequencyDesignWritten(benchmark::State& state) {
    Form f;
    f.load();
    f.pick("Combo7", "KHz");
    bool alternate = false;
    for (auto _ : state) {
        restartFrom1uF(state, f);
        f.type("Text6", alternate ? "1.0" : "1");
        alternate = !alternate;
        if (!holds(state, f.text("Combo1") == "4700 pF", "the design did not end at 4700 pF")) {
            break;
        }
    }
}
BENCHMARK(BM_FrequencyDesignWritten);

// ON 1 and OFF 0.5 in "uS" from "1 uF": the search runs down to "100 pF" and the design is
// written.
void BM_OnOffDesignWritten(benchmark::State& state) {
    Form f;
    f.load();
    f.pick("Combo9", "uS");
    f.pick("Combo10", "uS");
    f.type("Text4", "1");
    bool alternate = false;
    for (auto _ : state) {
        restartFrom1uF(state, f);
        f.type("Text5", alternate ? "0.50" : "0.5");
        alternate = !alternate;
        if (!holds(state, f.text("Combo1") == "100 pF", "the design did not end at 100 pF")) {
            break;
        }
    }
}
BENCHMARK(BM_OnOffDesignWritten);

}  // namespace
