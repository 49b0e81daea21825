#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/match/MatchFinder.h"

namespace {

// A board of `colours` colours drawn by a fixed linear congruential sequence, with every cell marked: the worst
// case of one matching frame (a refill of the whole board).
MatchFinder::Grid RandomGrid(int colours, uint32_t seed) {
    MatchFinder::Grid grid{};
    for (auto& c : grid) {
        seed = seed * 1664525u + 1013904223u;
        c.color = static_cast<ColorType>(1 + static_cast<int>((seed >> 16) % static_cast<uint32_t>(colours)));
        c.matchable = c.marked = c.brust = true;
    }
    return grid;
}

void BM_FindAllMarked(benchmark::State& state) {
    const MatchFinder::Grid grid = RandomGrid(static_cast<int>(state.range(0)), 12345u);
    size_t shapes = 0;
    for (auto _ : state) {
        auto found = MatchFinder::Find(grid);
        shapes = found.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["shapes"] = static_cast<double>(shapes);
}
BENCHMARK(BM_FindAllMarked)->Arg(4)->Arg(6);

// The usual frame: only the two swapped cells are marked.
void BM_FindTwoMarked(benchmark::State& state) {
    MatchFinder::Grid grid = RandomGrid(6, 777u);
    for (auto& c : grid) c.marked = false;
    grid[40].marked = grid[41].marked = true;
    for (auto _ : state) benchmark::DoNotOptimize(MatchFinder::Find(grid));
}
BENCHMARK(BM_FindTwoMarked);

}  // namespace
