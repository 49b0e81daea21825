/*
 * Checks what Board::MysteryChange leaves in a cell for a given weight table. The parameterised
 * test puts one row of weights into the shared ItemManager, generates a mystery piece at (4, 4),
 * runs the change and compares the cell's piece and layer list with the expected case. The table
 * has to be in place before the change, since the outcome is drawn from it. A second test repeats
 * a draw with a single possible outcome to see both line directions.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/Board.h"
#include "board/items/Item.h"
#include "board/items/ItemManager.h"
#include "board/panels/Panel.h"
#include "core/data/MysteryData.h"
#include "support/StageFixture.h"

namespace {

struct MysteryCase {
    const char* name;
    std::vector<std::pair<MysteryItemType, int>> weights;  // row 0 of the table; the rest 0
    bool beltCell;
    ItemType piece;  // None: the piece is removed
    ColorType colour;
    PanelType layer;  // Default_Full: no layer added
    // Compared only when a layer is expected, so its value is unused in the Default_Full cases.
    int defence;
};

// The belt cases use lopsided weights on purpose: with Bread1 at 100 and XLine at 1 the result
// still has to be Line_X, so layer outcomes must be left out of the draw, not just be unlikely.
const MysteryCase kCases[] = {
    {"no_weight_gives_a_plain_piece", {}, false, ItemType::Normal, ColorType::GREEN, PanelType::Default_Full, 0},
    {"bomb", {{MysteryItemType::Bomb, 5}}, false, ItemType::Bomb, ColorType::GREEN, PanelType::Default_Full, 0},
    {"rainbow_has_no_colour", {{MysteryItemType::Rainbow, 1}}, false, ItemType::Rainbow, ColorType::None,
     PanelType::Default_Full, 0},
    {"iced_rainbow", {{MysteryItemType::Rainbow_Ice, 3}}, false, ItemType::Rainbow, ColorType::None,
     PanelType::Ice_Cage, 1},
    {"bread_three_replaces_the_piece", {{MysteryItemType::Bread3, 2}}, false, ItemType::None, ColorType::None,
     PanelType::Bread_Block, 3},
    {"ice_cream_block", {{MysteryItemType::IceCream, 2}}, false, ItemType::None, ColorType::None,
     PanelType::IceCream_Block, 1},
    {"lolly_caged_plain_piece", {{MysteryItemType::Normal_Lolly, 9}}, false, ItemType::Normal, ColorType::GREEN,
     PanelType::Lolly_Cage, 1},
    {"belt_cell_skips_layer_outcomes", {{MysteryItemType::Bread1, 100}, {MysteryItemType::XLine, 1}}, true,
     ItemType::Line_X, ColorType::GREEN, PanelType::Default_Full, 0},
    {"belt_cell_with_only_layer_weights_gets_a_plain_piece",
     {{MysteryItemType::Bread1, 100}, {MysteryItemType::Normal_Ice, 7}}, true, ItemType::Normal, ColorType::GREEN,
     PanelType::Default_Full, 0},
};

class Mystery : public StageFixture, public ::testing::WithParamInterface<MysteryCase> {};

}  // namespace

TEST_P(Mystery, OutcomeReplacesTheCellContent) {
    const MysteryCase& c = GetParam();
    LoadStage(GridWith({}));
    MysteryData table;
    for (auto [column, w] : c.weights) table.List_Prob[0][static_cast<size_t>(column)] = w;
    ItemManager::Instance->m_MysteryData = table;

    Board* b = Cell(4, 4);
    b->GenItem(ItemType::Mystery, ColorType::GREEN, 0, false, false, false);
    // Set directly on the board without adding a belt layer, so the layer list stays empty unless
    // the change itself adds to it.
    b->m_IsConveyerBeltBoard = c.beltCell;
    b->MysteryChange(ColorType::GREEN);

    if (c.piece == ItemType::None) {
        EXPECT_EQ(ItemAt(4, 4), nullptr);
    } else {
        ASSERT_NE(ItemAt(4, 4), nullptr);
        EXPECT_EQ(ItemAt(4, 4)->m_ItemType, c.piece);
        EXPECT_EQ(ItemAt(4, 4)->m_Color, c.colour);
    }
    if (c.layer == PanelType::Default_Full) {
        EXPECT_TRUE(b->m_ListPanel.empty());
    } else {
        // ASSERT, because back() on an empty list is undefined.
        ASSERT_EQ(b->m_ListPanel.size(), 1u);
        EXPECT_EQ(b->m_ListPanel.back()->m_PanelType, c.layer);
        EXPECT_EQ(b->m_ListPanel.back()->Defence, c.defence);
    }
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Outcomes, Mystery, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<MysteryCase>& info) { return std::string(info.param.name); });

TEST_F(StageFixture, MysteryLinesComeInBothDirections) {
    LoadStage(GridWith({}));
    MysteryData table;
    table.List_Prob[0][static_cast<size_t>(MysteryItemType::Line)] = 1;
    ItemManager::Instance->m_MysteryData = table;
    int rows = 0, columns = 0;
    // With an even choice of direction, 40 draws would all fall on one side about twice in 2^40
    // runs.
    for (int i = 0; i < 40; ++i) {
        Cell(2, 2)->MysteryChange(ColorType::RED);
        (ItemAt(2, 2)->m_ItemType == ItemType::Line_Y ? columns : rows) += 1;
    }
    EXPECT_GT(rows, 0);
    EXPECT_GT(columns, 0);
    EXPECT_EQ(rows + columns, 40);
}
