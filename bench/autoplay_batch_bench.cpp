// Runs per second of the auto-play tester: batches of a packaged mid-set stage played headless in this process.
// (The tester's own figure for many processes comes from running the game with --scene Threematch_Auto.)
#include <benchmark/benchmark.h>

#include "bench/support/TesterBatch.h"

namespace {

constexpr int kMidSetStage = 25;

void BM_AutoPlayBatch(benchmark::State& state) {
    const int runs = static_cast<int>(state.range(0));
    int64_t played = 0;
    uint32_t seed = 1;
    for (auto _ : state) {
        PlayTesterBatch(kMidSetStage, runs, seed++);
        played += runs;
    }
    state.counters["runs_per_s"] = benchmark::Counter(static_cast<double>(played), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_AutoPlayBatch)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(3);
