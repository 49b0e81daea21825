#include <gtest/gtest.h>

#include "board/Board.h"
#include "board/items/Item.h"
#include "core/enums/EnumRegistry.h"
#include "support/StageFixture.h"

namespace {

using StageObjectBurst = StageFixture;

}  // namespace

// A piece kind without a burst of its own still ends its burst: its cell frees up and refills, so the turn that hit
// it can settle (a cell left bursting holds the matching step, and the whole stage, for ever).
TEST_F(StageObjectBurst, EveryPieceKindEndsItsBurst) {
    const ItemType kinds[] = {ItemType::JellyBear, ItemType::Mystery, ItemType::TimeBomb, ItemType::Chameleon,
                              ItemType::Key,       ItemType::Spiral,  ItemType::Donut};
    LoadStage(GridWith({}));
    for (ItemType kind : kinds) {
        SCOPED_TRACE(EnumRegistry::Name(kind));
        Board* cell = Cell(4, 4);
        Item* piece = cell->GenItem(kind, ColorType::RED, 3, false, false, false);
        ASSERT_NE(piece, nullptr);
        cell->Brust(false, 0, false, false);
        EXPECT_TRUE(StepUntil([&] { return !cell->m_ItemBrusting; }, 120)) << "the cell is still bursting";
        EXPECT_NE(cell->m_Item.Get(), piece) << "the burst piece is still in its cell";
    }
}
