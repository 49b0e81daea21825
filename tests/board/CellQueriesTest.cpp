/*
 * Checks what a board cell answers about itself and its surroundings on small stages built from
 * text grids: neighbours, areas, layer flags, drop directions, warps, colour runs, and the pieces
 * and panels it creates. Every test starts on the plain stage that the fixture loads, and some
 * then load a grid with a few special cells in its place. Cell lists are turned into coordinate
 * pairs before comparison, so the order of a result is checked along with its contents. Several
 * tests write a cell's or piece's state directly, to reach a condition without playing up to it.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "board/Board.h"
#include "board/items/Item.h"
#include "board/panels/Panel.h"
#include "engine/MatchManager.h"
#include "support/StageFixture.h"

namespace {

using Cells = std::vector<std::pair<int, int>>;

// A null cell becomes (-1, -1), so a stray null in a result shows up as a failed comparison
// instead of a crash.
Cells Coords(const std::vector<Board*>& list) {
    Cells out;
    for (const Board* b : list) out.emplace_back(b ? b->X : -1, b ? b->Y : -1);
    return out;
}

class CellQueries : public StageFixture {
protected:
    // The base set-up runs first, then a grid without special cells is loaded; a test that calls
    // LoadStage again works on that second stage instead.
    void SetUp() override {
        StageFixture::SetUp();
        LoadStage(GridWith({}));
    }
    // Gives the piece of (x, y) a colour.
    void Paint(int x, int y, ColorType c) { ItemAt(x, y)->SetColor(c); }
    // Colours every piece so that no two neighbours share a colour.
    void Checker() {
        // The colour index is (x + 2y) mod 5, shifted to 1..5. A step right changes it by 1, a
        // step down by 2 and the diagonals by 3 or 1, never by a multiple of 5, so even diagonal
        // neighbours differ. For example (0, 0) gets 1, (1, 0) gets 2, (0, 1) gets 3 and (1, 1)
        // gets 4.
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x) Paint(x, y, static_cast<ColorType>(1 + (x + 2 * y) % 5));
    }
};

}  // namespace

// The same cell is indexed by SQR_DIR, by a plain int and by DROP_DIR, and each has its own
// numbering: int 2 is right while DROP_DIR 2 is left. Passing the wrong type therefore compiles
// and returns another neighbour. Values without a direction and steps off the grid give null.
TEST_F(CellQueries, NeighbourIndexersFollowTheirOwnOrders) {
    Board* c = Cell(4, 4);
    EXPECT_EQ((*c)[SQR_DIR::TOP], Cell(4, 3));
    EXPECT_EQ((*c)[SQR_DIR::BOTTOMLEFT], Cell(3, 5));
    EXPECT_EQ((*c)[SQR_DIR::TOPRIGHT], Cell(5, 3));
    EXPECT_EQ((*c)[SQR_DIR::NONE], nullptr);
    EXPECT_EQ((*c)[2], Cell(5, 4));             // int 2: right
    EXPECT_EQ((*c)[3], Cell(3, 4));             // int 3: left
    EXPECT_EQ((*c)[4], nullptr);
    EXPECT_EQ((*c)[DROP_DIR::L], Cell(3, 4));   // DROP_DIR 2: left
    EXPECT_EQ((*c)[DROP_DIR::List], nullptr);
    EXPECT_EQ(Cell(0, 0)->Top(), nullptr);
    EXPECT_EQ(Cell(8, 8)->BottomRight(), nullptr);
}

TEST_F(CellQueries, AreaQueriesKeepRowOrderAndDropOffGridCells) {
    // The flag leaves out the centre, or the whole 2x2 core, except at range 0, where the cell
    // itself is still returned. At (7, 7) the 2x2 query with range 1 spans 6..9 both ways; column
    // and row 9 are off the grid and the four core cells are left out, which leaves five. For
    // GetBoardDir the count includes the starting cell, so 2 upward from (2, 2) gives (2, 2) and
    // (2, 1), and 0 means run on to the edge.
    const struct {
        std::vector<Board*> got;
        Cells want;
    } cases[] = {
        {Cell(0, 0)->GetBoardAround(1, true), {{1, 0}, {0, 1}, {1, 1}}},
        {Cell(0, 0)->GetBoardAround(1, false), {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
        {Cell(4, 4)->GetBoardAround(0, true), {{4, 4}}},
        {Cell(3, 3)->GetBoardAround2X2(0, false), {{3, 3}, {4, 3}, {3, 4}, {4, 4}}},
        {Cell(7, 7)->GetBoardAround2X2(1, true),
         {{6, 6}, {7, 6}, {8, 6}, {6, 7}, {6, 8}}},
        {Cell(7, 0)->GetBoardDir(SQR_DIR::RIGHT, 3), {{7, 0}, {8, 0}}},
        {Cell(2, 2)->GetBoardDir(SQR_DIR::BOTTOMRIGHT, 0), {{2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}}},
        {Cell(2, 2)->GetBoardDir(SQR_DIR::TOP, 2), {{2, 2}, {2, 1}}},
    };
    for (const auto& c : cases) EXPECT_EQ(Coords(c.got), c.want);
}

TEST_F(CellQueries, ACellWithoutLayersAllowsEverythingAndIsNotFixed) {
    Board* b = Cell(2, 2);
    // With no layers left to ask, the permission queries fall back to true, while the queries that
    // look for a particular kind of layer fall back to false.
    b->m_ListPanel.clear();
    EXPECT_TRUE(b->IsPanelItemExist());
    EXPECT_TRUE(b->IsPanelItemDrop());
    EXPECT_TRUE(b->IsPanelAllBrust());
    EXPECT_TRUE(b->IsPanelDestory());
    EXPECT_FALSE(b->IsPanelArountBrust());
    EXPECT_FALSE(b->IsPanelCage());
    EXPECT_FALSE(b->IsPanelFixed());
    EXPECT_FALSE(b->IsPanelBrustDestroy());
    EXPECT_FALSE(b->IsNowPanelBrust());
}

TEST_F(CellQueries, LayerFlagsDecideWhatTheCellAllows) {
    LoadStage(GridWith({{1, 1, "#"}, {2, 2, "C"}, {3, 3, "_"}}));
    EXPECT_TRUE(Cell(1, 1)->IsPanelFixed());
    EXPECT_TRUE(Cell(2, 2)->IsPanelFixed());
    EXPECT_TRUE(Cell(2, 2)->m_IsCreatorEmpty);
    EXPECT_FALSE(Cell(3, 3)->IsPanelFixed());  // pieces fall through a gap
    EXPECT_FALSE(Cell(3, 3)->IsNowItemEmpty());
    EXPECT_FALSE(Cell(1, 1)->IsItemExist());

    // The cage is added over a cell that still has its piece: the piece can't drop but can still
    // be matched, and the burst goes to the cage.
    Cell(4, 4)->GenPanel(PanelType::Ice_Cage, 1, 0, "");
    EXPECT_TRUE(Cell(4, 4)->IsPanelCage());
    EXPECT_FALSE(Cell(4, 4)->IsNowItemDrop());
    EXPECT_TRUE(Cell(4, 4)->IsNowItemMatch());
    EXPECT_TRUE(Cell(4, 4)->IsNowPanelBrust());
    EXPECT_TRUE(Cell(4, 4)->IsNowBoardBrust());
    // Set by hand to stand for a piece already in its burst. That blocks a second burst of the
    // piece but not one of the cell as a whole.
    Cell(4, 4)->m_ItemBrusting = true;
    EXPECT_FALSE(Cell(4, 4)->IsNowItemBrust());
    EXPECT_TRUE(Cell(4, 4)->IsNowBoardBrust());  // the top layer still bursts
}

TEST_F(CellQueries, AListMarkerIsTakenOutOfTheDirections) {
    // The cell at (2, 8) carries only the marker and keeps the upward direction; the cell at (5,
    // 5) lists two feeds, left first.
    LoadStage(GridWith({{2, 8, ".*"}, {5, 5, ".<^"}}));
    const Board* marked = Cell(2, 8);
    EXPECT_EQ(marked->PossibleDrop_Dirs, std::vector<DROP_DIR>{DROP_DIR::U});
    EXPECT_EQ(marked->Drop_Dir(), DROP_DIR::U);
    EXPECT_TRUE(marked->isListDrop);
    EXPECT_FALSE(Cell(2, 7)->isListDrop);

    Board* two = Cell(5, 5);
    // The first listed direction is the active one, while Drops returns the feeders of both in
    // list order.
    EXPECT_EQ(two->Drop_Dir(), DROP_DIR::L);
    EXPECT_EQ(two->Drop(), Cell(4, 5));
    EXPECT_EQ(Coords(two->Drops()), (Cells{{4, 5}, {5, 4}}));
    EXPECT_EQ(two->DropLeft(), Cell(4, 6));   // fed from the left: left source is below the feeder
    EXPECT_EQ(two->DropRight(), Cell(4, 4));
    // Switching the active direction moves the feeder and both diagonal sources with it: the left
    // source goes from (4, 6) to (4, 4).
    two->SetDrop_Dir(DROP_DIR::U);
    EXPECT_EQ(two->Drop(), Cell(5, 4));
    EXPECT_EQ(two->DropLeft(), Cell(4, 4));
    // Cell (4, 5) feeds (5, 5) through one of its two directions.
    EXPECT_EQ(Coords(Cell(4, 5)->DropReference()), (Cells{{4, 6}, {5, 5}}));
}

TEST_F(CellQueries, AWarpEntryHoldsAPieceThatPassedEveryWarp) {
    LoadStage(GridWith({{2, 3, ".i1"}, {6, 5, ".o1"}}));
    Board* entry = Cell(2, 3);
    // One entry and exit pair counts as one warp, so a pass count of 1 already reaches the cap
    // tested below.
    ASSERT_EQ(Board::m_WarpCount, 1);
    EXPECT_TRUE(entry->IsNowItemDrop());
    EXPECT_TRUE(entry->IsCondItemDrop());
    entry->m_Item->m_WarpPassCount = 1;
    EXPECT_FALSE(entry->IsNowItemDrop());
    EXPECT_FALSE(entry->IsCondItemDrop());
    Cell(3, 3)->m_Item->m_WarpPassCount = 1;  // not an entry: no cap
    EXPECT_TRUE(Cell(3, 3)->IsNowItemDrop());
}

TEST_F(CellQueries, ColourRunsAndSquares) {
    Checker();
    // A row run R R [R] and a square to the bottom-right of (4, 4).
    Paint(2, 4, ColorType::RED);
    Paint(3, 4, ColorType::RED);
    Paint(4, 4, ColorType::RED);
    std::vector<Board*> list;
    Cell(4, 4)->FindMatchesHorizontal(list);
    // The starting cell is left out and the nearest match comes first; from the middle of the run,
    // the left side is listed before the right.
    EXPECT_EQ(Coords(list), (Cells{{3, 4}, {2, 4}}));
    Cell(4, 4)->FindMatchesVertical(list);
    // The list still held two cells from the call before, so this also shows that a search empties
    // it first.
    EXPECT_TRUE(list.empty());
    Cell(3, 4)->FindMatchesHorizontal(list);
    EXPECT_EQ(Coords(list), (Cells{{2, 4}, {4, 4}}));

    Paint(6, 6, ColorType::ORANGE);  // one same-colour neighbour is no run
    Paint(7, 6, ColorType::ORANGE);
    Cell(6, 6)->FindMatchesHorizontal(list);
    EXPECT_TRUE(list.empty());

    // (4, 4) completes a top-left square and a bottom-right square: the top-left one wins.
    Paint(3, 3, ColorType::RED);
    Paint(4, 3, ColorType::RED);
    Paint(5, 5, ColorType::RED);
    Paint(4, 5, ColorType::RED);
    Paint(5, 4, ColorType::RED);
    Cell(4, 4)->FindMatchesSquare(list);
    EXPECT_EQ(Coords(list), (Cells{{4, 3}, {3, 4}, {3, 3}}));

    // Around: the row (two to the left, one to the right), the column pair and the square, no duplicates.
    const std::vector<Board*>& around = Cell(4, 4)->FindMatchesAround(2);
    // (5, 5) is red too but missing, because only the top-left square is taken and no straight run
    // from (4, 4) reaches it.
    EXPECT_EQ(Coords(around), (Cells{{3, 4}, {2, 4}, {5, 4}, {4, 3}, {4, 5}, {3, 3}}));

    // A cell that is bursting or receiving a piece stops the run.
    Cell(3, 4)->m_DropAnim = true;
    // The left side now stops at (3, 4), so only (5, 4) still matches, and one neighbour is too
    // few for a run.
    Cell(4, 4)->FindMatchesHorizontal(list);
    EXPECT_TRUE(list.empty());
}

TEST_F(CellQueries, GenItemReplacesThePieceAndNoneDoesNothing) {
    Board* b = Cell(3, 3);
    Item* before = ItemAt(3, 3);
    // Asking for no piece returns null and leaves the present one in place, so this call can't be
    // used to empty a cell.
    EXPECT_EQ(b->GenItem(ItemType::None, ColorType::RED, 0, false, false, false), nullptr);
    EXPECT_EQ(ItemAt(3, 3), before);

    Item* bomb = b->GenItem(ItemType::Bomb, ColorType::BLUE, 4, false, false, false);
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(ItemAt(3, 3), bomb);
    EXPECT_EQ(bomb->m_ItemType, ItemType::Bomb);
    EXPECT_EQ(bomb->m_Color, ColorType::BLUE);
    EXPECT_EQ(bomb->m_Value, 4);
    EXPECT_EQ(bomb->m_Board, b);
    EXPECT_NEAR(bomb->transform()->position().x, b->GetBoardPos().x, 1e-5);
    EXPECT_NEAR(bomb->transform()->position().y, b->GetBoardPos().y, 1e-5);
    EXPECT_FALSE(before->gameObject()->activeSelf());  // the old piece went back to the pool

    // A falling piece starts one pitch on the feed side, small, and settles after its scale-in.
    Item* falling = b->GenItem(ItemType::Normal, ColorType::RED, 0, true, false, false);
    // This cell is fed from above, so the start lies 0.72 higher, which is one cell pitch.
    const platform::Vector3 start = b->GetBoardPos() + platform::Vector3(0, 0.72f, 0);
    EXPECT_NEAR(falling->transform()->position().y, start.y, 1e-5);
    EXPECT_TRUE(falling->m_CreateAnim);
    EXPECT_FLOAT_EQ(falling->transform()->localScale().x, 0.3f);
    StepSeconds(0.2f);
    EXPECT_FALSE(falling->m_CreateAnim);
    EXPECT_FLOAT_EQ(falling->transform()->localScale().x, 1.0f);
}

// Unlike GenItem, this leaves the cell's own piece untouched: the new one stands at the same
// position but the cell doesn't refer to it.
TEST_F(CellQueries, CreateItemShowsAPieceWithoutKeepingIt) {
    Item* kept = ItemAt(1, 1);
    Item* shown = Cell(1, 1)->CreateItem(ItemType::Line_X, ColorType::GREEN);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(ItemAt(1, 1), kept);
    EXPECT_EQ(shown->m_Value, 0);
    EXPECT_NEAR(shown->transform()->position().x, Cell(1, 1)->GetBoardPos().x, 1e-5);
    EXPECT_NEAR(shown->transform()->position().y, Cell(1, 1)->GetBoardPos().y, 1e-5);
}

TEST_F(CellQueries, LayerDepthPutsBlockersBehindAndOverlaysInFrontOfThePiece) {
    EXPECT_FLOAT_EQ(Board::LayerDepth(PanelType::Default_Full), 1.0f);
    EXPECT_FLOAT_EQ(Board::LayerDepth(PanelType::Fixed_Block), 0.19f);
    // The sum is -0.61, the same local z that the generated cage must have below. Larger depths
    // lie behind the piece and negative ones in front.
    EXPECT_FLOAT_EQ(Board::LayerDepth(PanelType::Ice_Cage), -0.11f - 0.5f);
    Cell(2, 2)->GenPanel(PanelType::Ice_Cage, 1, 0, "");
    const Panel* cage = Cell(2, 2)->GetPanel(PanelType::Ice_Cage);
    ASSERT_NE(cage, nullptr);
    EXPECT_FLOAT_EQ(cage->transform()->localPosition().z, -0.61f);
    EXPECT_EQ(cage->m_Board, Cell(2, 2));
}
