#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>

#include "ComboStage.h"

namespace {

using CellXY = std::pair<int, int>;

// One combination on a board of yellow pieces: the pair (a dragged onto b, a deciding), the entry point, and the
// expected timeline (cells a and b are left out of the hits: they hold the pair).
struct ComboCase {
    const char* name;
    CellXY a;
    ItemType kindA;
    CellXY b;
    ItemType kindB;
    std::function<void(AbilityManager&, Board* a, std::function<void()> done)> start;
    std::function<HitMap()> hits;
    int raised, lowered, done;  // -1: never
    std::function<void(Stage&)> extra = nullptr;
};

void PrintTo(const ComboCase& c, std::ostream* os) { *os << c.name; }

class Combinations : public ComboStage, public ::testing::WithParamInterface<ComboCase> {};

constexpr int Never = -1;
// Frames of the waits the sequences use.
const int Ray = FramesOf(0.06f);
const int Straight = FramesOf(0.03f);
const int Diagonal = FramesOf(0.042f);
const int FirstSweep = FramesOf(0.1f) + FramesOf(1.1f);
const int SecondSweep = FirstSweep + FramesOf(1.3f);
const int SweepsEnd = SecondSweep + FramesOf(0.3f);
const int PairBurst = 3 * FramesOf(0.3f);
const int PairRing = FramesOf(0.1f);

HitMap Without(HitMap m, CellXY a, CellXY b) {
    m.erase(a);
    m.erase(b);
    return m;
}

// Rays from the four (or, with diagonals, eight) neighbours of (x, y) outwards, starting at once.
HitMap Star(int x, int y, bool diagonals) {
    HitMap m;
    for (auto [dx, dy] : {CellXY{-1, 0}, CellXY{1, 0}, CellXY{0, -1}, CellXY{0, 1}})
        ::Ray(m, x + dx, y + dy, dx, dy, 0, Ray, Ray);
    if (diagonals)
        for (auto [dx, dy] : {CellXY{-1, -1}, CellXY{1, -1}, CellXY{-1, 1}, CellXY{1, 1}})
            ::Ray(m, x + dx, y + dy, dx, dy, 0, Ray, Ray);
    return m;
}

// The wide sweeps around (x, y): rays from the listed neighbours {ox, oy} in direction {dx, dy}, starting at `at`.
void Sweep(HitMap& m, int x, int y, std::initializer_list<std::pair<CellXY, CellXY>> rays, int at) {
    for (const auto& [o, d] : rays) {
        const bool diagonal = d.first != 0 && d.second != 0;
        ::Ray(m, x + o.first, y + o.second, d.first, d.second, at, diagonal ? Diagonal : Straight, Ray);
    }
}

HitMap BombLineSweeps(int x, int y) {
    HitMap m;
    const CellXY top{0, -1}, bottom{0, 1}, left{-1, 0}, right{1, 0};
    Sweep(m, x, y, {{top, right}, {right, right}, {bottom, right}, {top, left}, {left, left}, {bottom, left}},
          FirstSweep);
    Sweep(m, x, y, {{left, top}, {top, top}, {right, top}, {left, bottom}, {bottom, bottom}, {right, bottom}},
          SecondSweep);
    return m;
}

HitMap BombCrossSweeps(int x, int y) {
    HitMap m;
    const CellXY top{0, -1}, bottom{0, 1}, left{-1, 0}, right{1, 0};
    const CellXY tr{1, -1}, bl{-1, 1}, tl{-1, -1}, br{1, 1};
    Sweep(m, x, y, {{top, tr}, {right, tr}, {tr, tr}, {bottom, bl}, {left, bl}, {bl, bl}}, FirstSweep);
    Sweep(m, x, y, {{top, tl}, {left, tl}, {tl, tl}, {bottom, br}, {right, br}, {br, br}}, SecondSweep);
    return m;
}

// Every cell by its ring around (x, y): ring r at `first` + `step` x (r - 1).
HitMap Rings(int x, int y, int rings, int first, int step) {
    HitMap m;
    for (int cy = 0; cy < 9; ++cy)
        for (int cx = 0; cx < 9; ++cx) {
            const int r = std::max(std::abs(cx - x), std::abs(cy - y));
            if (r >= 1 && r <= rings) Hit(m, cx, cy, first + step * (r - 1));
        }
    return m;
}

}  // namespace

TEST_P(Combinations, HitsCellsOnTheirStepsAndHoldsTheFreezeForItsLength) {
    const ComboCase& c = GetParam();
    Stage stage = StageFromText(GridWith({}, "Y"));
    PutPiece(stage, c.a.first, c.a.second, c.kindA, c.kindA == ItemType::Rainbow ? ColorType::None : ColorType::BLUE);
    PutPiece(stage, c.b.first, c.b.second, c.kindB, c.kindB == ItemType::Rainbow ? ColorType::None : ColorType::BLUE);
    if (c.extra) c.extra(stage);
    LoadPair(stage, c.a, c.b);
    Deciding(c.a.first, c.a.second);
    Board* a = Cell(c.a.first, c.a.second);

    const Timeline t = Record([&] { c.start(*runner, a, Done()); }, 200);

    EXPECT_EQ(t.hits, Without(c.hits(), c.a, c.b));
    EXPECT_EQ(t.raised, c.raised) << "SpecialEffect set";
    EXPECT_EQ(t.lowered, c.lowered) << "SpecialEffect cleared";
    EXPECT_EQ(t.done, c.done) << "completion";
}

INSTANTIATE_TEST_SUITE_P(
    LinePairs, Combinations,
    ::testing::Values(
        ComboCase{"RowAndColumnThroughTheDraggedOntoCell", {4, 4}, ItemType::Line_X, {5, 4}, ItemType::Line_Y,
                  [](AbilityManager& am, Board*, auto) { am.Ability_LineLine(); }, [] { return Star(5, 4, false); },
                  Never, Never, Never},
        ComboCase{"OnTheBottomRowTheColumnRunsOnlyUp", {4, 7}, ItemType::Line_Y, {4, 8}, ItemType::Line_X,
                  [](AbilityManager& am, Board*, auto) { am.Ability_LineLine(); }, [] { return Star(4, 8, false); },
                  Never, Never, Never},
        ComboCase{"CrossWithLineAddsBothDiagonals", {4, 4}, ItemType::Line_C, {5, 4}, ItemType::Line_X,
                  [](AbilityManager& am, Board*, auto) { am.Ability_CrossLine(); }, [] { return Star(5, 4, true); },
                  Never, Never, Never}),
    [](const ::testing::TestParamInfo<ComboCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    BombPairs, Combinations,
    ::testing::Values(
        ComboCase{"BombLineSweepsThreeRowsThenThreeColumns", {3, 4}, ItemType::Bomb, {4, 4}, ItemType::Line_X,
                  [](AbilityManager& am, Board*, auto done) { am.Ability_BombLine(ColorType::BLUE, done); },
                  [] { return BombLineSweeps(4, 4); }, 0, SweepsEnd, FirstSweep},
        ComboCase{"BombLineInTheCornerStartsOnlyTheRaysOnTheGrid", {1, 0}, ItemType::Bomb, {0, 0}, ItemType::Line_Y,
                  [](AbilityManager& am, Board*, auto done) { am.Ability_BombLine(ColorType::BLUE, done); },
                  [] { return BombLineSweeps(0, 0); }, 0, SweepsEnd, FirstSweep},
        ComboCase{"BombCrossSweepsTheRisingThenTheFallingBand", {3, 4}, ItemType::Bomb, {4, 4}, ItemType::Line_C,
                  [](AbilityManager& am, Board*, auto done) { am.Ability_BombCross(ColorType::BLUE, done); },
                  [] { return BombCrossSweeps(4, 4); }, 0, SweepsEnd, FirstSweep},
        ComboCase{"BombBombBlastsTwoRingsAroundTheDraggedOntoCell", {3, 4}, ItemType::Bomb, {4, 4}, ItemType::Bomb,
                  [](AbilityManager& am, Board* a, auto done) { am.Ability_BombBomb(a, 2, done); },
                  [] { return Rings(4, 4, 2, PairBurst, PairRing); }, Never, Never, PairBurst}),
    [](const ::testing::TestParamInfo<ComboCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    RainbowPairs, Combinations,
    ::testing::Values(ComboCase{"RainbowRainbowClearsTheBoardRingByRingFromTheCorner", {1, 0}, ItemType::Rainbow,
                                {0, 0}, ItemType::Rainbow,
                                [](AbilityManager& am, Board* a, auto done) { am.Ability_RainbowRainbow(a, done); },
                                [] { return Rings(0, 0, 8, PairBurst, PairRing); }, 0, PairBurst + 8 * PairRing,
                                PairBurst}),
    [](const ::testing::TestParamInfo<ComboCase>& info) { return std::string(info.param.name); });
