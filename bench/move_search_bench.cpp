#include <benchmark/benchmark.h>

#include <vector>

#include "engine/match/MoveFinder.h"

namespace {

// Six colours laid out so that no swap makes a line: the search visits every cell (the idle step's worst case,
// and the cost of one check of a recolouring pass).
MoveFinder::Grid NoMoveGrid() {
    MoveFinder::Grid grid{};
    for (int i = 0; i < MatchDefine::CellCount; ++i) {
        MoveFinder::Cell& c = grid[static_cast<size_t>(i)];
        c.exists = c.swap = c.match = c.run = true;
        c.color = static_cast<ColorType>(1 + (i % 9 + 3 * (i / 9)) % 6);
    }
    return grid;
}

const MoveFinder::Combines kNoCombination = [](int, int) { return false; };

void BM_NoMoveCheck(benchmark::State& state) {
    const MoveFinder::Grid grid = NoMoveGrid();
    for (auto _ : state) benchmark::DoNotOptimize(MoveFinder::HasNoMove(grid, kNoCombination));
}
BENCHMARK(BM_NoMoveCheck);

// The hint search on the same board: both passes run over every cell and find nothing.
void BM_HintSearchNothing(benchmark::State& state) {
    const MoveFinder::Grid grid = NoMoveGrid();
    std::vector<int> hint, x, y;
    hint.reserve(16);
    x.reserve(16);
    y.reserve(16);
    for (auto _ : state) {
        MoveFinder::GetHintBoard(grid, kNoCombination, hint, x, y);
        benchmark::DoNotOptimize(hint.data());
    }
}
BENCHMARK(BM_HintSearchNothing);

}  // namespace
