// The auto-play tester as a designer runs it: stage 25 (a conveyer belt, the stage the tester's speed is judged
// on) played headless in batches, on one process and on eight side by side, and the memory of a long batch.
// Goals: at least 400 runs/s on one process; eight processes within 90 % of eight times one; the peak memory
// after 10,000 runs within a few MB of the peak after 100.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/log/Log.h"
#include "bench/support/TesterBatch.h"

namespace {

constexpr int kStage = 25;
constexpr int kProcesses = 8;

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Runs `work` in `n` child processes at once; the wall time until the last has ended, or -1 when one failed. The
// children's stdout (the batches' summaries) is dropped, so the benchmark's own table stays readable.
template <class Work>
double SideBySide(int n, Work work) {
    std::vector<pid_t> children;
    const double start = Now();
    for (int i = 0; i < n; ++i) {
        const pid_t pid = fork();
        if (pid == 0) {
            if (!std::freopen("/dev/null", "w", stdout)) _exit(1);
            platform::Log::SetQuiet(true);
            work(i);
            _exit(0);
        }
        children.push_back(pid);
    }
    bool ok = true;
    for (pid_t pid : children) {
        int status = 0;
        ok = waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0 && ok;
    }
    return ok ? Now() - start : -1;
}

// Runs per second of one process (a fresh one per iteration, so no batch inherits another's pools).
void BM_TesterStage25OneProcess(benchmark::State& state) {
    const int runs = static_cast<int>(state.range(0));
    double best = 0;
    for (auto _ : state) {
        const double took = SideBySide(1, [runs](int) { PlayTesterBatch(kStage, runs, 1); });
        if (took <= 0) state.SkipWithError("the batch process failed");
        state.SetIterationTime(took);
        best = std::max(best, runs / took);
    }
    state.counters["runs_per_s_best"] = best;
    state.counters["goal_runs_per_s"] = 400;
}
BENCHMARK(BM_TesterStage25OneProcess)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Eight processes side by side, each with its own seed, against one process alone on the same share of runs:
// `scaling` is the eight processes' rate over eight times the lone one's (goal at least 0.9).
void BM_TesterStage25EightProcesses(benchmark::State& state) {
    const int runs = static_cast<int>(state.range(0));
    double rate8 = 0, rate1 = 0;
    for (auto _ : state) {
        const double alone = SideBySide(1, [runs](int) { PlayTesterBatch(kStage, runs, 1); });
        const double eight =
            SideBySide(kProcesses, [runs](int i) { PlayTesterBatch(kStage, runs, static_cast<uint32_t>(i + 1)); });
        if (alone <= 0 || eight <= 0) state.SkipWithError("a batch process failed");
        state.SetIterationTime(eight);
        rate1 = std::max(rate1, runs / alone);
        rate8 = std::max(rate8, kProcesses * runs / eight);
    }
    state.counters["runs_per_s_8"] = rate8;
    state.counters["runs_per_s_1"] = rate1;
    state.counters["scaling"] = rate1 > 0 ? rate8 / (kProcesses * rate1) : 0;
    state.counters["goal_scaling"] = 0.9;
}
BENCHMARK(BM_TesterStage25EightProcesses)->Arg(500)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

// The peak resident memory of one process after 100 runs and after 10,000 (the same process going on).
void BM_TesterPeakMemory(benchmark::State& state) {
    double after100 = 0, after10000 = 0;
    for (auto _ : state) {
        int fds[2];
        if (pipe(fds) != 0) {
            state.SkipWithError("no pipe");
            break;
        }
        const double took = SideBySide(1, [&fds](int) {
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
        });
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
