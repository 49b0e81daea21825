#include <gtest/gtest.h>

#include "board/Board.h"
#include "board/items/Item.h"
#include "core/data/Stage.h"
#include "engine/MatchManager.h"
#include "engine/enums/MatchState.h"
#include "engine/enums/StepType.h"
#include "support/StageFixture.h"

namespace {

// A checkered board (no two neighbours share a colour) with three colourless pieces in a row and three in a column.
class ColourlessPieces : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        Stage stage = StageFromText(GridWith({}));
        stage.limit_Move = 20;
        stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 30}};  // a goal left open: play goes on
        LoadStage(stage);
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x) ItemAt(x, y)->SetColor(static_cast<ColorType>(1 + (x + 2 * y) % 5));
        for (auto [x, y, kind] : {std::tuple{3, 4, ItemType::Spiral}, {4, 4, ItemType::Spiral}, {5, 4, ItemType::Donut},
                                  {7, 1, ItemType::Rainbow}, {7, 2, ItemType::BonusCross}, {7, 3, ItemType::Donut}})
            Cell(x, y)->GenItem(kind, ColorType::None, 0, false, false, false);
    }
};

}  // namespace

// Pieces without a colour (collectibles, rainbows, bonus pieces) are no colour: three of them side by side are no
// line, so the move search never offers a swap that only lines them up and the matching pass leaves them alone.
TEST_F(ColourlessPieces, ThreeInARowAreNoLine) {
    EXPECT_TRUE(Cell(4, 4)->FindMatchesAround(2).empty());
    EXPECT_TRUE(Cell(7, 2)->FindMatchesAround(2).empty());
    EXPECT_FALSE(Cell(4, 4)->CheckColorMatch(ColorType::None, SQR_DIR::LEFT));

    Item* middle = ItemAt(4, 4);
    Item* cross = ItemAt(7, 2);
    Driver().m_MatchState = MatchState::Playing;
    for (Board* b : Driver().m_ListBoard) b->m_MatchingCheck = true;
    Driver().SetStep(StepType::Matching);
    ASSERT_TRUE(StepUntil([&] { return Driver().m_StepType == StepType::Wait; }, 600));
    EXPECT_EQ(ItemAt(4, 4), middle) << "the colourless row was matched";
    EXPECT_EQ(ItemAt(7, 2), cross) << "the colourless column was matched";
}
