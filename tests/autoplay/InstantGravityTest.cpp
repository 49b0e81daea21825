#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "autoplay/TwinFixture.h"
#include "board/Board.h"
#include "board/items/FoodItem.h"
#include "board/items/Item.h"
#include "core/data/Stage.h"
#include "engine/MatchManager.h"
#include "tools/autoplay/MatchingStep_Auto.h"

namespace {

// The stage is loaded but not begun (its goal popup stays open), so no step runs: each test drives the instant
// gravity itself.
class InstantGravity : public TwinFixture {
protected:
    void Load(Stage stage) { LoadStage(stage); }
    MatchingStep_Auto& Matching() {
        return *static_cast<MatchingStep_Auto*>(Driver().m_DicStep[static_cast<size_t>(StepType::Matching)].get());
    }
};

TEST_F(InstantGravity, ASpawnColumnIsFilledInOnePassInTheOrderOfItsPieces) {
    Stage stage = StageFromText(GridWith({}));
    stage.defaultSpawnLine.fill(true);
    Load(stage);
    // Column 4 keeps pieces at rows 1, 4 and 6; every other cell of it is emptied.
    std::vector<Item*> kept;
    for (int y = 0; y < MatchDefine::MaxY; ++y) {
        if (y == 1 || y == 4 || y == 6) {
            kept.push_back(ItemAt(4, y));
            continue;
        }
        Cell(4, y)->ItemDestroy();
    }
    Cell(4, 8)->MyGravityDropItemRow_Auto();

    for (int y = 0; y < MatchDefine::MaxY; ++y) ASSERT_NE(ItemAt(4, y), nullptr) << "row " << y;
    // The nearest piece above each emptied cell came down, in order; the three top cells are new.
    EXPECT_EQ(ItemAt(4, 8), kept[2]);
    EXPECT_EQ(ItemAt(4, 7), kept[1]);
    EXPECT_EQ(ItemAt(4, 6), kept[0]);
    for (int y = 0; y < 6; ++y) {
        EXPECT_EQ(std::count(kept.begin(), kept.end(), ItemAt(4, y)), 0) << "row " << y;
        EXPECT_EQ(ItemAt(4, y)->m_Board, Cell(4, y));
    }
}

TEST_F(InstantGravity, AFoodPieceIsNeverPulledPastAFoodExit) {
    struct Case {
        const char* name;
        int exitY;    // the food exit of column 4
        int foodY;    // the food piece
        int targetY;  // the emptied cell the walk fills
        int fromY;    // where the piece that fills it stood
    };
    const Case cases[] = {
        {"food resting on its exit: the piece above it comes past", 6, 6, 7, 5},
        {"food above an empty exit stays above it", 6, 4, 7, 3},
        {"the exit itself may take the food", 6, 5, 6, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild(true);
        Stage stage = StageFromText(GridWith({}));
        const auto at = [](int y) { return static_cast<size_t>(4 + MatchDefine::MaxX * y); };
        stage.panels[at(c.exitY)].listinfo.push_back(PanelData{PanelType::FoodArrive, 1, 0, {}});
        stage.items[at(c.foodY)] = ItemType::Misson_Food1;
        stage.colors[at(c.foodY)] = ColorType::None;
        Load(stage);
        ASSERT_NE(Cell(4, c.exitY)->m_FoodArrive.Get(), nullptr);
        ASSERT_NE(dynamic_cast<FoodItem*>(ItemAt(4, c.foodY)), nullptr);
        // Everything between the target and the piece that must fill it is emptied, the food piece excepted.
        for (int y = c.fromY + 1; y <= c.targetY; ++y)
            if (y != c.foodY) Cell(4, y)->ItemDestroy();
        Item* expected = ItemAt(4, c.fromY);
        Item* food = ItemAt(4, c.foodY);

        Board::DropVisits visits;
        Cell(4, c.targetY)->ItemDrop_Auto(visits);
        EXPECT_EQ(ItemAt(4, c.targetY), expected);
        if (c.foodY != c.fromY) {
            EXPECT_EQ(ItemAt(4, c.foodY), food);
        }
    }
}

TEST_F(InstantGravity, ALoopOfDropDirectionsEndsInTheVisitGuard) {
    // (3,3) is fed from the right and (4,3) from the left; (3,4) below is fed from (3,3). Nothing spawns.
    Load(StageFromText(GridWith({{3, 3, "->"}, {4, 3, "-<"}, {3, 4, "-"}})));
    ASSERT_EQ(Cell(3, 3)->Drop(), Cell(4, 3));
    ASSERT_EQ(Cell(4, 3)->Drop(), Cell(3, 3));

    Board::DropVisits visits;
    Cell(3, 4)->ItemDrop_Auto(visits);
    EXPECT_EQ(visits[Cell(3, 3)], Board::DropVisitLimit);
    EXPECT_GE(visits[Cell(4, 3)], Board::DropVisitLimit - 1);
    // A walk that comes back to its own cell ends at once, and so does the chain walk over the loop.
    Board::DropVisits own;
    Cell(3, 3)->ItemDrop_Auto(own);
    EXPECT_LE(own[Cell(4, 3)], 1);
    Cell(3, 4)->MyGravityDropItemRow_Auto();
    EXPECT_EQ(ItemAt(3, 3), nullptr);
    EXPECT_EQ(ItemAt(4, 3), nullptr);
}

TEST_F(InstantGravity, TheDropStartsComeInAFreshRandomOrderEachPass) {
    Load(StageFromText(GridWith({})));
    MatchManager& mm = Driver();
    mm.m_ListDropStart = {Cell(0, 8)};
    Matching().Drop();
    EXPECT_EQ(Matching().DropOrder(), mm.m_ListDropStart);

    mm.m_ListDropStart = {Cell(0, 8), Cell(1, 8), Cell(2, 8)};
    std::set<std::vector<Board*>> seen;
    for (int pass = 0; pass < 200; ++pass) {
        Matching().Drop();
        std::vector<Board*> order = Matching().DropOrder();
        std::vector<Board*> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        std::vector<Board*> all = mm.m_ListDropStart;
        std::sort(all.begin(), all.end());
        ASSERT_EQ(sorted, all) << "each cell once";
        seen.insert(order);
    }
    EXPECT_EQ(seen.size(), 6u) << "every order occurs";
    EXPECT_EQ(mm.m_ListDropStart, (std::vector<Board*>{Cell(0, 8), Cell(1, 8), Cell(2, 8)})) << "the list is kept";
}

TEST_F(InstantGravity, AStaleLinkIsRepairedOneCellAtATime) {
    Load(StageFromText(GridWith({})));
    EXPECT_TRUE(Matching().LinkCheck());
    Item* a = ItemAt(2, 2);
    Item* b = ItemAt(6, 6);
    a->m_Board = Cell(3, 2);
    b->m_Board = Cell(6, 7);
    EXPECT_FALSE(Matching().LinkCheck());
    EXPECT_EQ(ItemAt(2, 2), nullptr) << "the first stale cell loses its piece reference";
    EXPECT_EQ(ItemAt(6, 6), b) << "one cell per check";
    EXPECT_FALSE(Matching().LinkCheck());
    EXPECT_EQ(ItemAt(6, 6), nullptr);
    EXPECT_TRUE(Matching().LinkCheck());
}

}  // namespace
