/*
 * Checks when and where the effects of special pieces hit the board. HitFrames runs an effect and
 * returns the hit cells with the frame of each hit, which the tests compare with frames worked out
 * from the ray step or a wait in seconds. Whole maps or their sizes are compared, so a cell hit by
 * mistake fails a test just as a missed one does. The jam test reads board flags instead.
 */
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <utility>
#include <vector>

#include "EffectStage.h"
#include "platform/object/GameObject.h"
#include "platform/object/Templates.h"

namespace {

using CellXY = std::pair<int, int>;
using HitMap = std::map<CellXY, int>;

class SpecialEffects : public EffectStage {};

// Cells along a ray from `from` (exclusive) in steps of (dx, dy), `count` of them, hit `step` frames apart.
void ExpectRay(HitMap& expected, CellXY from, int dx, int dy, int count, int step) {
    // The first cell gets frame 0, not one step: from (4,4) with dx -1 and count 4, (3,4) is due
    // at 0 and (0,4) at 3 * step. The start cell gets no entry, so a hit on it breaks the
    // comparison.
    for (int k = 0; k < count; ++k) expected[{from.first + dx * (k + 1), from.second + dy * (k + 1)}] = k * step;
}

struct LineCase {
    const char* name;
    ItemType line;
    CellXY at;
    std::vector<CellXY> spirals;  // spiral pieces on the board
    std::vector<CellXY> trees;    // tree layers (no piece) on the board
    std::vector<CellXY> gaps;     // gap cells (no piece)
    // Expected rays: start cell, direction, number of cells hit.
    std::vector<std::tuple<int, int, int>> rays;  // dx, dy, count
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class LineRays : public SpecialEffects, public ::testing::WithParamInterface<LineCase> {};

}  // namespace

TEST_P(LineRays, EachCellOfTheRayIsHitOneStepAfterThePreviousAndStoppersEndIt) {
    const LineCase& c = GetParam();
    Stage stage = StageFromText(GridWith({}));
    for (CellXY s : c.spirals) PutPiece(stage, s.first, s.second, ItemType::Spiral);
    for (CellXY t : c.trees) {
        // A tree and a gap differ only in their layer: neither holds a piece, but the table
        // expects a ray to end at a tree and to run on through a gap.
        PutPiece(stage, t.first, t.second, ItemType::None);
        AddLayer(stage, t.first, t.second, PanelType::S_Tree);
    }
    for (CellXY g : c.gaps) {
        PutPiece(stage, g.first, g.second, ItemType::None);
        AddLayer(stage, g.first, g.second, PanelType::Cracker);
    }
    Load(stage);
    Board* origin = Cell(c.at.first, c.at.second);
    const int lineSounds = Plays("line");

    const HitMap hits = HitFrames(
        [&] {
            if (c.line == ItemType::Line_X) runner->Ability_LineX(origin, ColorType::RED);
            if (c.line == ItemType::Line_Y) runner->Ability_LineY(origin, ColorType::RED);
            if (c.line == ItemType::Line_C) runner->Ability_Cross(origin, ColorType::RED);
        },
        12 * RayStepFrames());

    HitMap expected;
    for (auto [dx, dy, count] : c.rays) ExpectRay(expected, c.at, dx, dy, count, RayStepFrames());
    EXPECT_EQ(hits, expected);
    EXPECT_EQ(Plays("line"), lineSounds + 1);
}

// Counts include the stopper: from (4,4) down to a spiral at (4,6) the ray hits (4,5) and (4,6),
// so 2, and (4,7) must stay untouched. From the corner (0,8) only the diagonal towards (8,0) lies
// on the grid, hence a single ray of 8.
INSTANTIATE_TEST_SUITE_P(
    Table, LineRays,
    ::testing::Values(
        LineCase{"RowFromTheMiddle", ItemType::Line_X, {4, 4}, {}, {}, {}, {{-1, 0, 4}, {1, 0, 4}}},
        LineCase{"RowFromColumnZeroRunsOnlyRight", ItemType::Line_X, {0, 4}, {}, {}, {}, {{1, 0, 8}}},
        LineCase{"ColumnStopsAtASpiralAfterHittingIt", ItemType::Line_Y, {4, 4}, {{4, 6}}, {}, {}, {{0, -1, 4}, {0, 1, 2}}},
        LineCase{"ColumnStopsAtATreeAfterHittingIt", ItemType::Line_Y, {4, 4}, {}, {{4, 1}}, {}, {{0, -1, 3}, {0, 1, 4}}},
        LineCase{"RowPassesThroughEmptyCellsHittingTheirLayers", ItemType::Line_X, {2, 0}, {}, {}, {{4, 0}, {5, 0}},
                 {{-1, 0, 2}, {1, 0, 6}}},
        LineCase{"CrossRunsBothDiagonalsFromACorner", ItemType::Line_C, {0, 8}, {}, {}, {}, {{1, -1, 8}}},
        LineCase{"CrossRunsFourDiagonals", ItemType::Line_C, {3, 4}, {}, {}, {},
                 {{-1, -1, 3}, {1, -1, 4}, {-1, 1, 3}, {1, 1, 4}}}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST_F(SpecialEffects, BigShotPausesLessAfterItsFirstCell) {
    Load(GridWith({}));
    struct Case {
        SQR_DIR dir;
        float firstPause;
    };
    for (Case c : {Case{SQR_DIR::RIGHT, AbilityManager::BigShotStraightDelay},
                   Case{SQR_DIR::BOTTOMRIGHT, AbilityManager::BigShotDiagonalDelay}}) {
        Load(GridWith({}));
        const HitMap hits = HitFrames([&] { runner->StartCoroutine(runner->BigShot_Dir(Cell(0, 0), c.dir, false)); },
                                      40);
        // Turns seconds into frames at 60 a second, rounding up; the small subtraction keeps a
        // product a hair above a whole number from costing one more frame.
        const int first = static_cast<int>(std::ceil(c.firstPause * 60.f - 1e-3f));
        const int dx = c.dir == SQR_DIR::RIGHT ? 1 : 1, dy = c.dir == SQR_DIR::RIGHT ? 0 : 1;
        EXPECT_EQ(hits.at({0, 0}), 0);
        EXPECT_EQ(hits.at({dx, dy}), first);
        EXPECT_EQ(hits.at({2 * dx, 2 * dy}), first + RayStepFrames());
        // Nine cells are the start cell plus eight more, up to the edge of the grid; unlike the
        // line rays, this shot hits the cell it starts from.
        EXPECT_EQ(hits.size(), 9u);
    }
    // A direction outside the eight does nothing.
    Load(GridWith({}));
    EXPECT_TRUE(HitFrames([&] { runner->StartCoroutine(runner->BigShot_Dir(Cell(4, 4), SQR_DIR::NONE, false)); }, 10)
                    .empty());
}

TEST_F(SpecialEffects, JamSpreadsAlongARayUpToTheFirstCellThatCannotTakeItPassingOverNeverCountingLayers) {
    platform::Templates::Register("Panel_MagicColor", [](platform::GameObject& root) {
        Panel* p = root.AddComponent<Panel>();
        p->TogetherMission = false;
        p->PanelDestroy = false;
    });
    AddLayerRow(PanelType::MagicColor);
    Stage stage = StageFromText(GridWith({{6, 4, "#"}}));
    AddLayer(stage, 0, 4, PanelType::Jam);
    AddLayer(stage, 3, 4, PanelType::MagicColor);
    Load(stage);
    runner->Ability_LineX(Cell(0, 4), ColorType::BLUE);
    Step(10 * RayStepFrames());
    std::vector<bool> jam;
    for (int x = 1; x < 9; ++x) jam.push_back(Cell(x, 4)->m_IsJamBoard);
    // Entries are x = 1 to 8: x = 3 takes no jam but lets the ray on to 4 and 5, while x = 6 ends
    // it, so 7 and 8 stay clear.
    EXPECT_EQ(jam, (std::vector<bool>{true, true, false, true, true, false, false, false}));
    EXPECT_FALSE(Cell(1, 3)->m_IsJamBoard);
}

struct BombCase {
    int x, y;
    size_t neighbours;
};

TEST_F(SpecialEffects, BombCompletesAfterPointSixSecondsThenBurstsItsRingClippedToTheGrid) {
    for (BombCase c : {BombCase{4, 4, 8}, BombCase{0, 0, 3}, BombCase{8, 4, 5}}) {
        SCOPED_TRACE(testing::Message() << "bomb at " << c.x << "," << c.y);
        Load(GridWith({}));
        Board* centre = Cell(c.x, c.y);
        int completedAt = -1;
        // Starts at -1 and becomes 0 only in the callback, so a completion that never came cannot
        // pass for one with no neighbours hit.
        int neighboursHitAtCompletion = -1;
        const HitMap hits = HitFrames(
            [&] {
                runner->Ability_Bomb(centre, centre->m_Item.Get(), 1, [&] {
                    completedAt = frameNow;
                    neighboursHitAtCompletion = 0;
                    for (Board* n : centre->GetBoardAround(1, true)) neighboursHitAtCompletion += Hits(n);
                });
            },
            60);
        // The wait is counted as two spans of 0.3 s, each turned into frames separately, not as
        // one of 0.6 s.
        EXPECT_EQ(completedAt, 2 * FramesFor(0.3f));
        EXPECT_EQ(neighboursHitAtCompletion, 0) << "the bomb completes before its neighbours burst";
        EXPECT_EQ(hits.size(), c.neighbours);
        EXPECT_EQ(hits.count({c.x, c.y}), 0u) << "the bomb's own cell is left to its own burst";
        // The bursts share the frame of the completion, so with the check above the order within
        // that frame is fixed: callback first, then the ring.
        for (const auto& [cell, f] : hits) EXPECT_EQ(f, 2 * FramesFor(0.3f));
    }
}
