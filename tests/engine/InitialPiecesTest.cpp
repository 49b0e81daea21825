#include <gtest/gtest.h>

#include <cstdint>

#include "board/Board.h"
#include "board/items/Item.h"
#include "engine/MatchManager.h"
#include "platform/log/Log.h"
#include "support/StageFixture.h"

namespace {

// Random-colour cells that stand in a line or square of three or more.
int RandomCellsInLines(MatchManager& mm, const Stage& stage) {
    int n = 0;
    for (Board* b : mm.m_ListBoard)
        if (stage.colors[static_cast<size_t>(b->Index())] == ColorType::Rnd && !b->FindMatchesAround(2).empty()) ++n;
    return n;
}

class InitialPieces : public StageFixture, public ::testing::WithParamInterface<uint32_t> {
protected:
    uint32_t Seed() const override { return GetParam(); }
};

}  // namespace

TEST_P(InitialPieces, RandomCellsEndWithoutLinesAndDesignerColoursStay) {
    // Designer lines: a row of reds and a column of blues (with a blue square), the rest random in three colours.
    Stage stage = StageFromText(GridWith({{0, 8, "R"}, {1, 8, "R"}, {2, 8, "R"}, {3, 8, "R"},
                                          {8, 0, "B"}, {8, 1, "B"}, {8, 2, "B"}, {7, 1, "B"}, {7, 2, "B"}}));
    stage.appearColor.fill(false);
    stage.appearColor[0] = stage.appearColor[1] = stage.appearColor[3] = true;  // red, yellow, blue
    LoadStage(stage);  // pieces appear at once; the recolouring waits one frame
    Step();

    EXPECT_EQ(RandomCellsInLines(Driver(), stage), 0);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(ItemAt(x, 8)->m_Color, ColorType::RED);
    for (auto [x, y] : {std::pair{8, 0}, {8, 1}, {8, 2}, {7, 1}, {7, 2}}) EXPECT_EQ(ItemAt(x, y)->m_Color, ColorType::BLUE);
    for (Board* b : Driver().m_ListBoard) {
        const ColorType c = b->m_Item->m_Color;
        EXPECT_TRUE(c == ColorType::RED || c == ColorType::YELLOW || c == ColorType::BLUE) << b->X << "," << b->Y;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, InitialPieces, ::testing::Values(1u, 7u, 42u, 20240601u, 987654321u));

TEST_F(StageFixture, PiecesComeFromTheRecordAndEmptyCellsTakeNone) {
    Stage stage = StageFromText(GridWith({{1, 1, "#"}, {2, 2, "_"}, {3, 3, "-"}, {4, 4, "G"}}));
    stage.items[5] = ItemType::Bomb;
    stage.colors[5] = ColorType::PURPLE;
    LoadStage(stage);
    EXPECT_EQ(ItemAt(1, 1), nullptr);
    EXPECT_EQ(ItemAt(2, 2), nullptr);
    EXPECT_EQ(ItemAt(3, 3), nullptr);
    ASSERT_NE(ItemAt(5, 0), nullptr);
    EXPECT_EQ(ItemAt(5, 0)->m_ItemType, ItemType::Bomb);
    EXPECT_EQ(ItemAt(5, 0)->m_Color, ColorType::PURPLE);
    EXPECT_EQ(ItemAt(4, 4)->m_Color, ColorType::GREEN);
}

TEST_F(StageFixture, NoPieceOfTheRingColourWaitsAboveARing) {
    // A red ring at (4, 4) fed from above by a designer-red piece, and a ring fed from two sides.
    Stage stage = StageFromText(GridWith({{4, 4, ".r1"}, {4, 3, "R"}, {6, 6, ".<^r2"}, {5, 6, "Y"}, {6, 5, "Y"}}));
    LoadStage(stage);
    Step();
    EXPECT_NE(ItemAt(4, 3)->m_Color, ColorType::RED);
    EXPECT_NE(ItemAt(5, 6)->m_Color, ColorType::YELLOW);
    EXPECT_NE(ItemAt(6, 5)->m_Color, ColorType::YELLOW);
    EXPECT_EQ(Board::m_ListRingPanel.size(), 2u);
    EXPECT_TRUE(Cell(4, 4)->m_IsRingBoard);
}

TEST_F(StageFixture, AnUnsolvableRecordStopsRecolouringAndLogsTheStage) {
    // Red and yellow in play; the random cell (4, 4) sits between two reds and two yellows, so either colour
    // makes a line and every pass recolours it.
    Stage stage = StageFromText(GridWith({{4, 4, "."}, {3, 4, "R"}, {5, 4, "R"}, {4, 3, "Y"}, {4, 5, "Y"}}, "-"));
    stage.appearColor.fill(false);
    stage.appearColor[0] = stage.appearColor[1] = true;
    Driver().m_StageIndex = 77;
    platform::LogCapture log;
    LoadStage(stage);
    Step();
    EXPECT_TRUE(log.Contains("stage 77")) << log.Text();
}

TEST_F(StageFixture, TwoStartsInOneFrameLeaveOneSetUpRunning) {
    Stage first = StageFromText(GridWith({}));
    Stage second = StageFromText(GridWith({{0, 0, "R"}, {1, 0, "R"}, {2, 0, "R"}}));
    Driver().StartGame(std::optional<Stage>(first));
    Driver().StartGame(std::optional<Stage>(second));  // the first record is gone before its recolouring ran
    Step(2);
    for (int x = 0; x < 3; ++x) EXPECT_EQ(ItemAt(x, 0)->m_Color, ColorType::RED);
    EXPECT_EQ(Driver().m_CSD->colors[0], ColorType::RED);
}
