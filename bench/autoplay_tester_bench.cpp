// The auto-play tester as a designer runs it: stage 25 (a conveyer belt, the stage the tester's speed is judged
// on) played headless in batches, on one process and on eight side by side, and the memory of a long batch.
// Goals: at least 400 runs/s on one process; eight processes within 90 % of eight times one; the peak memory
// after 10,000 runs within a few MB of the peak after 100.
//
// How far eight processes can scale is bounded by the machine as much as by the tester: cores other work is
// using, caches or cores shared underneath a virtual machine. So the eight-process benchmark measures two
// control workloads the same way and at the same moment: a multiply chain that lives in registers, and a walk
// over a working set too large for one core's L1 cache and small enough for its L2 (as the tester's frames
// are). A tester scaling below the L2 walk points at the tester; one matching it points at the machine.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "bench/support/SideBySide.h"
#include "bench/support/TesterBatch.h"

namespace {

constexpr int kStage = 25;
constexpr int kProcesses = 8;

// Runs per second of one process (a fresh one per iteration, so no batch inherits another's pools). The start-up
// of the world is not timed.
void BM_TesterStage25OneProcess(benchmark::State& state) {
    const int runs = static_cast<int>(state.range(0));
    double best = 0;
    for (auto _ : state) {
        const double took =
            SideBySide(1, [runs](int) { StartTesterBatch(kStage, runs, 1); }, [](int) { FinishTesterBatch(); })
                .wall;
        if (took <= 0) state.SkipWithError("the batch process failed");
        state.SetIterationTime(took);
        best = std::max(best, runs / took);
    }
    state.counters["runs_per_s_best"] = best;
    state.counters["goal_runs_per_s"] = 400;
}
BENCHMARK(BM_TesterStage25OneProcess)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

volatile uint64_t g_sink;

// The register-only control: a chain of dependent multiplies.
void MultiplyChain(int64_t steps) {
    uint64_t x = 1;
    for (int64_t i = 0; i < steps; ++i) x = x * 6364136223846793005ull + 1442695040888963407ull;
    g_sink = x;
}

// The L2-sized control: one cyclic walk through 1 MiB, one hop per cache line in a shuffled order.
class CacheWalk {
public:
    static constexpr size_t kBytes = 1 << 20;
    static constexpr size_t kStride = 64 / sizeof(uint32_t);

    CacheWalk() : next_(kBytes / sizeof(uint32_t)) {
        const uint32_t lines = static_cast<uint32_t>(kBytes / 64);
        std::vector<uint32_t> order(lines);
        for (uint32_t i = 0; i < lines; ++i) order[i] = i;
        uint64_t s = 12345;
        for (uint32_t i = lines - 1; i > 0; --i) {  // one cycle through every line
            s = s * 6364136223846793005ull + 1442695040888963407ull;
            std::swap(order[i], order[(s >> 33) % i]);
        }
        for (uint32_t i = 0; i < lines; ++i) next_[order[i] * kStride] = order[(i + 1) % lines];
    }
    void Walk(int64_t hops) const {
        uint32_t at = 0;
        for (int64_t i = 0; i < hops; ++i) at = next_[at * kStride];
        g_sink = at;
    }

private:
    std::vector<uint32_t> next_;
};

// The walk of this process, built on first use (so in the child that walks it, on its own pages).
const CacheWalk& TheWalk() {
    static const CacheWalk walk;
    return walk;
}

// One workload's figures over the iterations: the best rate of one process and of eight, and the medians of the
// per-iteration ratios (each iteration times one process and then eight, so a ratio's two halves are measured
// at the same moment).
struct Scaling {
    double rate1 = 0, rate8 = 0;
    std::vector<double> wallRatios, cpuRatios;

    // Times one round alone and one of eight side by side, every process doing the same `units` of work; the
    // eight's wall time, or 0 when a process failed.
    template <class Prepare, class Work>
    double Measure(double units, Prepare prepare, Work work) {
        const SideBySideTiming alone = SideBySide(1, prepare, work);
        const SideBySideTiming eight = SideBySide(kProcesses, prepare, work);
        if (alone.wall <= 0 || eight.wall <= 0) return 0;
        rate1 = std::max(rate1, units / alone.wall);
        rate8 = std::max(rate8, kProcesses * units / eight.wall);
        wallRatios.push_back(alone.wall / eight.wall);
        cpuRatios.push_back(eight.cpuPerProcess > 0 ? alone.cpuPerProcess / eight.cpuPerProcess : 0);
        return eight.wall;
    }
    static double Median(std::vector<double> v) {
        if (v.empty()) return 0;
        std::sort(v.begin(), v.end());
        return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    }
};

// Eight processes side by side against one process alone, each playing the same runs with the same seed (the
// seeds' runs differ by well under 1 % in work, but equal work makes the ratio exact): `scaling` is the median of
// eight processes' rate over eight times the lone one's (goal at least 0.9), `cpu_scaling` the same for the CPU
// time one process used (start-up included), which leaves out the time others held the cores; the `tiny_` and
// `l2_` figures are the controls'.
void BM_TesterStage25EightProcesses(benchmark::State& state) {
    const int runs = static_cast<int>(state.range(0));
    constexpr int64_t kChainSteps = 800'000'000;  // about a second each, like the batch
    constexpr int64_t kWalkHops = 120'000'000;
    Scaling tester, tiny, l2;
    for (auto _ : state) {
        const double eight = tester.Measure(
            runs, [runs](int) { StartTesterBatch(kStage, runs, 1); }, [](int) { FinishTesterBatch(); });
        const bool ok = eight > 0 && tiny.Measure(1, [](int) {}, [](int) { MultiplyChain(kChainSteps); }) > 0 &&
                        l2.Measure(1, [](int) { TheWalk(); }, [](int) { TheWalk().Walk(kWalkHops); }) > 0;
        if (!ok) state.SkipWithError("a side-by-side process failed");
        state.SetIterationTime(std::max(eight, 1e-9));
    }
    state.counters["runs_per_s_1"] = tester.rate1;
    state.counters["runs_per_s_8"] = tester.rate8;
    state.counters["scaling"] = Scaling::Median(tester.wallRatios);
    state.counters["cpu_scaling"] = Scaling::Median(tester.cpuRatios);
    state.counters["tiny_scaling"] = Scaling::Median(tiny.wallRatios);
    state.counters["l2_scaling"] = Scaling::Median(l2.wallRatios);
    state.counters["tiny_cpu_scaling"] = Scaling::Median(tiny.cpuRatios);
    state.counters["l2_cpu_scaling"] = Scaling::Median(l2.cpuRatios);
    state.counters["goal_scaling"] = 0.9;
}
BENCHMARK(BM_TesterStage25EightProcesses)->Arg(500)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The peak resident memory of one process after 100 runs and after 10,000 (the same process going on).
void BM_TesterPeakMemory(benchmark::State& state) {
    double after100 = 0, after10000 = 0;
    for (auto _ : state) {
        int fds[2];
        if (pipe(fds) != 0) {
            state.SkipWithError("no pipe");
            break;
        }
        const double took = SideBySide(
            1, [](int) {}, [&fds](int) {
            close(fds[0]);
            long peaks[2] = {0, 0};
            rusage u{};
            PlayTesterBatch(kStage, 100, 1);
            getrusage(RUSAGE_SELF, &u);
            peaks[0] = u.ru_maxrss;
            PlayTesterBatch(kStage, 9900, 2);
            getrusage(RUSAGE_SELF, &u);
            peaks[1] = u.ru_maxrss;
            if (write(fds[1], peaks, sizeof peaks) != static_cast<ssize_t>(sizeof peaks)) _exit(1);
            close(fds[1]);
        }).wall;
        close(fds[1]);
        long peaks[2] = {0, 0};
        const bool read_ok = read(fds[0], peaks, sizeof peaks) == static_cast<ssize_t>(sizeof peaks);
        close(fds[0]);
        if (took <= 0 || !read_ok) state.SkipWithError("the batch process failed");
        state.SetIterationTime(took);
        after100 = static_cast<double>(peaks[0]) / 1024.0;
        after10000 = static_cast<double>(peaks[1]) / 1024.0;
    }
    state.counters["peak_MB_after_100"] = after100;
    state.counters["peak_MB_after_10000"] = after10000;
    state.counters["growth_MB"] = after10000 - after100;
}
BENCHMARK(BM_TesterPeakMemory)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
