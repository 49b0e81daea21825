/*
 * Checks, frame by frame, which cells a two-piece combination hits, when the driver's
 * SpecialEffect flag rises and clears, and when the completion runs. Each table row gives the
 * pair, the starting call and a builder for the expected hits; the test loads the pair onto a
 * yellow board, lets Record run the call and compares the Timeline. The ray, sweep and ring
 * helpers restate the timing in whole frames. Butterfly pairs go the other way round: their
 * targets are read from the board right after the start, and the expected hits are built from
 * them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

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
    // Called inside Record, so whatever it does at once falls on frame 0. Rows whose ability takes
    // no completion ignore the last argument and expect `done` to stay at Never.
    std::function<void(AbilityManager&, Board* a, std::function<void()> done)> start;
    std::function<HitMap()> hits;
    int raised, lowered, done;  // -1: never
    // Must run before LoadPair, because it edits the stage description that the board is loaded
    // from.
    std::function<void(Stage&)> extra = nullptr;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in failures
// instead of the raw bytes of the struct.
void PrintTo(const ComboCase& c, std::ostream* os) { *os << c.name; }

class Combinations : public ComboStage, public ::testing::WithParamInterface<ComboCase> {};

// Equals the value Timeline's fields start with, so an event not seen within the recorded frames
// compares equal to it.
constexpr int Never = -1;
// Frames of the waits the sequences use.
const int RayStep = FramesOf(0.06f);
// Gap between a sweep ray's first and second cell: 0.03 s is 1.8 frames, rounded up to 2. Later
// cells follow RayStep apart (3.6, so 4), which puts a straight ray starting at 72 on frames 72,
// 74, 78 and 82.
const int Straight = FramesOf(0.03f);
const int Diagonal = FramesOf(0.042f);
// 6 + 66 = 72; the second sweep then starts at 150 and the end falls on 168. Each wait is rounded
// before adding, since the sum of rounded waits can exceed the rounded sum.
const int FirstSweep = FramesOf(0.1f) + FramesOf(1.1f);
const int SecondSweep = FirstSweep + FramesOf(1.3f);
const int SweepsEnd = SecondSweep + FramesOf(0.3f);
// 3 x 18 = 54 frames to the first ring, then 6 more for each ring after it.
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
    // Rays begin beside the centre, so (x, y) itself gets no hit. The cell k places along a ray is
    // hit on frame 4k: from (5, 4) the upward ray takes (5, 3) at 0 and (5, 0) at 12.
    for (auto [dx, dy] : {CellXY{-1, 0}, CellXY{1, 0}, CellXY{0, -1}, CellXY{0, 1}})
        ::Ray(m, x + dx, y + dy, dx, dy, 0, RayStep, RayStep);
    if (diagonals)
        for (auto [dx, dy] : {CellXY{-1, -1}, CellXY{1, -1}, CellXY{-1, 1}, CellXY{1, 1}})
            ::Ray(m, x + dx, y + dy, dx, dy, 0, RayStep, RayStep);
    return m;
}

// The wide sweeps around (x, y): rays from the listed neighbours {ox, oy} in direction {dx, dy}, starting at `at`.
void Sweep(HitMap& m, int x, int y, std::initializer_list<std::pair<CellXY, CellXY>> rays, int at) {
    // An origin may lie off the grid: Ray's loop then ends before its first cell, so a centre in a
    // corner needs no special case.
    for (const auto& [o, d] : rays) {
        const bool diagonal = d.first != 0 && d.second != 0;
        ::Ray(m, x + o.first, y + o.second, d.first, d.second, at, diagonal ? Diagonal : Straight, RayStep);
    }
}

HitMap BombLineSweeps(int x, int y) {
    HitMap m;
    const CellXY top{0, -1}, bottom{0, 1}, left{-1, 0}, right{1, 0};
    Sweep(m, x, y, {{top, right}, {right, right}, {bottom, right}, {top, left}, {left, left}, {bottom, left}},
          FirstSweep);
    // Cells near the centre lie in both sweeps and keep the earlier frame: around (4, 4), the
    // first sweep reaches (5, 3) at 74 and the second at 152, so Hit leaves 74.
    Sweep(m, x, y, {{left, top}, {top, top}, {right, top}, {left, bottom}, {bottom, bottom}, {right, bottom}},
          SecondSweep);
    return m;
}

HitMap BombCrossSweeps(int x, int y) {
    HitMap m;
    const CellXY top{0, -1}, bottom{0, 1}, left{-1, 0}, right{1, 0};
    const CellXY tr{1, -1}, bl{-1, 1}, tl{-1, -1}, br{1, 1};
    // Each band is three parallel diagonals wide: the one through the centre starts at the corner
    // neighbours, the two beside it at the straight neighbours.
    Sweep(m, x, y, {{top, tr}, {right, tr}, {tr, tr}, {bottom, bl}, {left, bl}, {bl, bl}}, FirstSweep);
    Sweep(m, x, y, {{top, tl}, {left, tl}, {tl, tl}, {bottom, br}, {right, br}, {br, br}}, SecondSweep);
    return m;
}

// Every cell by its ring around (x, y): ring r at `first` + `step` x (r - 1).
HitMap Rings(int x, int y, int rings, int first, int step) {
    HitMap m;
    for (int cy = 0; cy < 9; ++cy)
        for (int cx = 0; cx < 9; ++cx) {
            // Taking the larger distance makes the rings square: around (4, 4), cell (6, 5) is 2
            // and 1 away, so it is in ring 2. The centre has r = 0 and is left out.
            const int r = std::max(std::abs(cx - x), std::abs(cy - y));
            if (r >= 1 && r <= rings) Hit(m, cx, cy, first + step * (r - 1));
        }
    return m;
}

}  // namespace

// The order matters: the stage is complete before LoadPair loads it, and Deciding comes after,
// since it marks a cell of the loaded board.
TEST_P(Combinations, HitsCellsOnTheirStepsAndHoldsTheFreezeForItsLength) {
    const ComboCase& c = GetParam();
    Stage stage = StageFromText(GridWith({}, "Y"));
    PutPiece(stage, c.a.first, c.a.second, c.kindA, c.kindA == ItemType::Rainbow ? ColorType::None : ColorType::BLUE);
    PutPiece(stage, c.b.first, c.b.second, c.kindB, c.kindB == ItemType::Rainbow ? ColorType::None : ColorType::BLUE);
    if (c.extra) c.extra(stage);
    LoadPair(stage, c.a, c.b);
    Deciding(c.a.first, c.a.second);
    Board* a = Cell(c.a.first, c.a.second);

    // The run has to outlast the latest expected event, which is frame 180: in the corner case the
    // second sweep goes down from (1, 0) and reaches (1, 8) at 150 + 2 + 4 x 7.
    const Timeline t = Record([&] { c.start(*runner, a, Done()); }, 200);

    // Only the expected map is filtered, so a recorded hit on either pair cell fails the
    // comparison.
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
        ComboCase{"ATreeStopsTheColumnAfterTakingTheHit", {4, 4}, ItemType::Line_X, {5, 4}, ItemType::Line_Y,
                  [](AbilityManager& am, Board*, auto) { am.Ability_LineLine(); },
                  [] {
                      HitMap m = Star(5, 4, false);
                      // The tree at (5, 1) stays in the map with its hit on frame 8; only the cell
                      // behind it, due at 12, drops out.
                      m.erase({5, 0});
                      return m;
                  },
                  Never, Never, Never,
                  [](Stage& s) {
                      PutPiece(s, 5, 1, ItemType::None);
                      AddLayer(s, 5, 1, PanelType::S_Tree);
                  }},
        ComboCase{"CrossWithLineAddsBothDiagonals", {4, 4}, ItemType::Line_C, {5, 4}, ItemType::Line_X,
                  [](AbilityManager& am, Board*, auto) { am.Ability_CrossLine(); }, [] { return Star(5, 4, true); },
                  Never, Never, Never}),
    [](const ::testing::TestParamInfo<ComboCase>& info) { return std::string(info.param.name); });

// The sweep pairs complete at 72, together with the first sweep, while the flag stays set until
// 168. The double bomb leaves the flag alone and completes with its first ring at 54.
INSTANTIATE_TEST_SUITE_P(
    BombPairs, Combinations,
    ::testing::Values(
        ComboCase{"BombLineSweepsThreeRowsThenThreeColumns", {3, 4}, ItemType::Bomb, {4, 4}, ItemType::Line_X,
                  [](AbilityManager& am, Board*, auto done) { am.Ability_BombLine(ColorType::BLUE, done); },
                  [] { return BombLineSweeps(4, 4); }, 0, SweepsEnd, FirstSweep},
        ComboCase{"ASpiralStopsASweepRay", {3, 4}, ItemType::Bomb, {4, 4}, ItemType::Line_X,
                  [](AbilityManager& am, Board*, auto done) { am.Ability_BombLine(ColorType::BLUE, done); },
                  [] {
                      HitMap m = BombLineSweeps(4, 4);
                      // The spiral at (7, 3) still takes its hit at 82. Removing (8, 3) is enough,
                      // because the second sweep covers only columns 3 to 5 and cannot reach it
                      // later.
                      m.erase({8, 3});
                      return m;
                  },
                  0, SweepsEnd, FirstSweep, [](Stage& s) { PutPiece(s, 7, 3, ItemType::Spiral, ColorType::YELLOW); }},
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

// Eight rings from the corner cover the whole board: (8, 8) is hit at 54 + 6 x 7 = 96, and the
// flag is seen clear one ring step later, at 102.
INSTANTIATE_TEST_SUITE_P(
    RainbowPairs, Combinations,
    ::testing::Values(ComboCase{"RainbowRainbowClearsTheBoardRingByRingFromTheCorner", {1, 0}, ItemType::Rainbow,
                                {0, 0}, ItemType::Rainbow,
                                [](AbilityManager& am, Board* a, auto done) { am.Ability_RainbowRainbow(a, done); },
                                [] { return Rings(0, 0, 8, PairBurst, PairRing); }, 0, PairBurst + 8 * PairRing,
                                PairBurst}),
    [](const ::testing::TestParamInfo<ComboCase>& info) { return std::string(info.param.name); });

namespace {

// A butterfly pair on a yellow board: the pair, the entry point, and what the butterflies carry.
struct FlightCase {
    const char* name;
    ItemType kindA, kindB;
    std::function<void(AbilityManager&, Board* a)> start;
    size_t butterflies;
    bool row;  // the target fires a row line on arrival
};

void PrintTo(const FlightCase& c, std::ostream* os) { *os << c.name; }

class Flights : public ComboStage, public ::testing::WithParamInterface<FlightCase> {
protected:
    // Lists the cells a butterfly has claimed, recognised by all three flags being set together.
    // The item flag alone would also match the deciding cell, which Deciding marks with just that
    // one.
    std::vector<CellXY> Reserved() const {
        std::vector<CellXY> out;
        for (Board* b : Driver().m_ListBoard)
            if (b->m_ItemBrusting && b->m_PanelBrusting && b->m_DropAnim) out.push_back({b->X, b->Y});
        return out;
    }
};

}  // namespace

TEST_P(Flights, BothPiecesAreConsumedAndEachButterflyHitsItsOwnTargetOnArrival) {
    const FlightCase& c = GetParam();
    Stage stage = StageFromText(GridWith({}, "Y"));
    PutPiece(stage, 4, 4, c.kindA, ColorType::BLUE);
    PutPiece(stage, 5, 4, c.kindB, ColorType::GREEN);
    LoadPair(stage, {4, 4}, {5, 4});
    Deciding(4, 4);
    std::vector<CellXY> targets;
    // The targets are collected inside the starting call, before any frame is stepped, so they
    // show the reservations as the ability left them.
    const Timeline t = Record(
        [&] {
            c.start(*runner, Cell(4, 4));
            targets = Reserved();
        },
        120);
    // Stops the test here, because the expected hits are derived from this list and would be
    // meaningless with the wrong number of targets.
    ASSERT_EQ(targets.size(), c.butterflies) << "each butterfly reserves a target of its own";
    EXPECT_EQ(Cell(5, 4)->m_Item.Get(), nullptr) << "the partner was consumed (nothing falls into its cell here)";
    const int arrival = FramesOf(1.0f) + 1;  // the flight's tweens first advance on the next frame
    HitMap expected;
    for (CellXY target : targets) {
        Hit(expected, target.first, target.second, arrival);
        if (c.row) {
            ::Ray(expected, target.first - 1, target.second, -1, 0, arrival, RayStep, RayStep);
            ::Ray(expected, target.first + 1, target.second, 1, 0, arrival, RayStep, RayStep);
        }
    }
    // Both sides drop the pair's cells: a row fired along row 4 can cross them, and they no longer
    // hold pieces that would report it like the rest.
    EXPECT_EQ(Without(t.hits, {4, 4}, {5, 4}), Without(expected, {4, 4}, {5, 4}));
    EXPECT_EQ(t.raised, Never);
}

INSTANTIATE_TEST_SUITE_P(
    ButterflyPairs, Flights,
    ::testing::Values(FlightCase{"ButterflyButterflySendsThree", ItemType::Butterfly, ItemType::Butterfly,
                                 [](AbilityManager& am, Board* a) { am.Ability_ButterflyButterfly(a, ColorType::BLUE); },
                                 3, false},
                      FlightCase{"RowLineButterflySendsOneThatFiresARow", ItemType::Line_X, ItemType::Butterfly,
                                 [](AbilityManager& am, Board*) { am.Ability_LineXButterfly(); }, 1, true}),
    [](const ::testing::TestParamInfo<FlightCase>& info) { return std::string(info.param.name); });
