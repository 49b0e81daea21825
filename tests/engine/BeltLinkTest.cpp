/*
 * Builds a stage with belt pieces of several indices, loads it, and checks which end cell each
 * start belt was given. The belts are written into the stage as panel data first, since the links
 * are read from the panels that exist after loading.
 */
#include <gtest/gtest.h>

#include "board/Board.h"
#include "board/panels/ConveyerBeltPanel.h"
#include "core/data/DataManager.h"
#include "engine/MatchManager.h"
#include "support/StageFixture.h"

namespace {

class BeltLinks : public StageFixture {
protected:
    // Appends the belt to the panels already on the cell, with its settings stored as JSON text.
    // Cells are numbered row by row, so (4,5) is entry 49.
    static void AddBelt(Stage& stage, int x, int y, ConveyerBeltType type, int index) {
        const ConveyerBeltInfo belt{type, ConveyerBeltDir::Left, ConveyerBeltDir::Right, index};
        stage.panels[static_cast<size_t>(x + 9 * y)].listinfo.push_back(
            PanelData{PanelType::ConveyerBelt, 1, 0, DataManager::ToPrettyJson(belt)});
    }
    // Searches the shared belt list by cell, skipping references that no longer resolve, and
    // returns null when no belt stands there.
    ConveyerBeltPanel* BeltAt(int x, int y) const {
        for (const auto& ref : Board::m_ListConveyerBeltPanel)
            if (ConveyerBeltPanel* p = ref.Get(); p && p->m_Board == Cell(x, y)) return p;
        return nullptr;
    }
};

}  // namespace

TEST_F(BeltLinks, EachStartBeltLinksToTheLastEndOfItsOwnIndex) {
    Stage stage = StageFromText(GridWith({}));
    AddBelt(stage, 1, 1, ConveyerBeltType::Start, 1);
    AddBelt(stage, 2, 1, ConveyerBeltType::Mid, 1);
    AddBelt(stage, 3, 1, ConveyerBeltType::End, 1);
    AddBelt(stage, 1, 5, ConveyerBeltType::Start, 2);
    AddBelt(stage, 4, 5, ConveyerBeltType::End, 2);
    AddBelt(stage, 6, 5, ConveyerBeltType::End, 2);  // a second end of index 2: the later one wins
    AddBelt(stage, 7, 7, ConveyerBeltType::Start, 3);  // no end of its index
    LoadStage(stage);
    ASSERT_EQ(Board::m_ListConveyerBeltPanel.size(), 7u);
    // The lookups are checked first because the lines below dereference them.
    ASSERT_TRUE(BeltAt(1, 1) && BeltAt(1, 5) && BeltAt(7, 7) && BeltAt(2, 1));
    EXPECT_EQ(BeltAt(1, 1)->EndBoard, Cell(3, 1));
    EXPECT_EQ(BeltAt(1, 5)->EndBoard, Cell(6, 5));
    EXPECT_EQ(BeltAt(7, 7)->EndBoard, nullptr);
    EXPECT_EQ(BeltAt(2, 1)->EndBoard, nullptr) << "only start belts are linked";
    EXPECT_EQ(BeltAt(1, 5)->m_ConveyerBeltInfo.WaropIndex, 2);
}
