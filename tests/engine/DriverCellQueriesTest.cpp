/*
 * Tests the driver's questions about the board (special piece, random plain pieces) and the state
 * around a stage: goal reports on replacement, object reuse, ending a game and static resets. The
 * fixture loads a grid with one solid block and one empty cell, so 79 of the 81 cells hold pieces.
 * Most tests then set cell flags or generate pieces by hand and query the driver without stepping
 * any frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "board/Board.h"
#include "board/items/Item.h"
#include "board/items/ItemManager.h"
#include "board/items/JellyBearItem.h"
#include "board/items/NormalItem.h"
#include "engine/MatchManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/StaticResets.h"
#include "platform/object/Templates.h"
#include "support/StageFixture.h"
#include "ui/GameManager.h"

namespace {

class DriverQueries : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        LoadStage(GridWith({{0, 0, "#"}, {1, 0, "-"}}));
    }
};

// A bear that counts its goal reports.
class CountingBear : public JellyBearItem {
public:
    // Static because the board creates the bears itself and the test holds no instance. The count
    // outlives a test, so it must be zeroed before use.
    static inline int applied = 0;
    void MissionApply() override { ++applied; }
};

}  // namespace

// The bear at (2, 2) comes before the line piece but is passed over. Once (3, 2) is bursting it no
// longer counts as settled, and the bomb at (6, 6) is next.
TEST_F(DriverQueries, SpecialPieceIsTheFirstSettledOneInCellOrder) {
    EXPECT_EQ(Driver().GetSpecialItem(), nullptr);
    Cell(6, 6)->GenItem(ItemType::Bomb, ColorType::RED, 0, false, false, false);
    Cell(3, 2)->GenItem(ItemType::Line_Y, ColorType::RED, 0, false, false, false);
    Cell(2, 2)->GenItem(ItemType::JellyBear, ColorType::RED, 0, false, false, false);  // not special
    EXPECT_EQ(Driver().GetSpecialItem(), Cell(3, 2));
    Cell(3, 2)->m_ItemBrusting = true;
    EXPECT_EQ(Driver().GetSpecialItem(), Cell(6, 6));
}

TEST_F(DriverQueries, PlainPieceDrawsAreDistinctAndSkipBusyCells) {
    EXPECT_EQ(Driver().GetItemBoards<NormalItem>().size(), 79u);  // the solid block and the empty cell hold none
    for (Board* b : Driver().m_ListBoard)
        if (b->Y > 0) b->m_DropAnim = true;  // only row 0 is settled
    // Row 0 has nine cells; without the block, the empty cell and this bursting one, six
    // candidates remain. Asking for 5 therefore leaves a choice, and asking for 20 returns all 6.
    Cell(4, 0)->m_ItemBrusting = true;
    const std::vector<Board*> picked = Driver().GetNormalItemBoards(5);
    ASSERT_EQ(picked.size(), 5u);
    EXPECT_EQ(std::set<Board*>(picked.begin(), picked.end()).size(), 5u);
    for (Board* b : picked) {
        EXPECT_EQ(b->Y, 0);
        EXPECT_NE(b->X, 4);
    }
    EXPECT_EQ(Driver().GetNormalItemBoards(20).size(), 6u);  // every candidate once
    EXPECT_TRUE(Driver().GetNormalItemBoards(0).empty());
    ASSERT_NE(Driver().GetNormalItemBoard(), nullptr);
}

TEST_F(DriverQueries, MatchBurstTakesOnlyMarkedCells) {
    Cell(2, 2)->m_isMatchBrust = true;
    Driver().MatchBrust({Cell(2, 2), Cell(3, 2)});
    EXPECT_FALSE(Cell(2, 2)->m_isMatchBrust);
}

// A bear replaced by a plain piece must not report to the goal, while one replaced by a bomb must
// report once.
TEST_F(DriverQueries, APlainPieceOverABearDoesNotCountTheBear) {
    platform::Templates::Register("Item_CountingBear", [](platform::GameObject& root) {
        root.AddComponent<CountingBear>()->List_KindSprite = {"a", "b", "c", "d", "e", "f"};
    });
    // Points the bear's row at the template registered above, so that GenItem builds counting
    // bears.
    for (ItemObj& row : ItemManager::Instance->List_Item)
        if (row.m_ItemType == ItemType::JellyBear) row.m_ItemObj = "Item_CountingBear";
    CountingBear::applied = 0;
    Cell(5, 5)->GenItem(ItemType::JellyBear, ColorType::RED, 0, false, false, false);
    Cell(5, 5)->GenItem(ItemType::Normal, ColorType::RED, 0, false, false, false);
    EXPECT_EQ(CountingBear::applied, 0);
    // The plain piece has taken the bear's place, so a new bear is needed for the second half.
    Cell(5, 5)->GenItem(ItemType::JellyBear, ColorType::RED, 0, false, false, false);
    Cell(5, 5)->GenItem(ItemType::Bomb, ColorType::RED, 0, false, false, false);
    EXPECT_EQ(CountingBear::applied, 1);
}

TEST_F(DriverQueries, ANewStageReusesThePooledPiecesAndLayers) {
    auto activePieces = [] {
        int n = 0;
        // Adds 1 for each active object; pieces waiting in the pool are inactive and add 0.
        for (Item* it : platform::Scene::Current().FindObjectsOfType<Item>()) n += it->gameObject()->activeSelf();
        return n;
    };
    EXPECT_EQ(activePieces(), 79);
    // Taken after the first load, so an equal count later means the second load created no
    // additional objects.
    const size_t objects = platform::Scene::Current().ObjectCount();
    LoadStage(GridWith({{0, 0, "#"}, {1, 0, "-"}}));
    EXPECT_EQ(activePieces(), 79);
    EXPECT_EQ(platform::Scene::Current().ObjectCount(), static_cast<int>(objects));
}

TEST_F(DriverQueries, EndGameHidesTheFieldAndShowsTheMap) {
    Driver().EndGame();
    EXPECT_FALSE(Driver().GameField->activeSelf());
    EXPECT_EQ(game->GetGameState(), GAMESTATE::WorldMap);
    Driver().EndGame(GAMESTATE::CarPort);
    EXPECT_EQ(game->GetGameState(), GAMESTATE::CarPort);
}

TEST_F(DriverQueries, StaticResetsEmptyTheRegistries) {
    // Fills the ring and warp registries first, so that finding them empty after the reset proves
    // something.
    LoadStage(GridWith({{4, 4, ".r1"}, {2, 3, ".i1"}, {6, 5, ".o1"}}));
    ASSERT_FALSE(Board::m_ListRingPanel.empty());
    Board::isTutorialSeed = true;
    Board::List_Seed = {ColorType::RED};
    platform::StaticResets::RunAll();
    EXPECT_TRUE(Board::m_ListRingPanel.empty());
    EXPECT_TRUE(Board::m_ListWarpPanel.empty());
    EXPECT_EQ(Board::m_WarpCount, 0);
    EXPECT_FALSE(Board::isTutorialSeed);
    EXPECT_TRUE(Board::List_Seed.empty());
}
