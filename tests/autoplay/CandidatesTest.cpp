/*
 * Checks the move search of the auto-play player: which swaps become candidates, and the kind,
 * burst cells, goal weight and priority each one gets. A test loads a grid with StartWithPlayer,
 * puts pieces on it, runs FindMachDatas and reads m_AutoMatchDatas. MachDataClear comes before a
 * repeated search, because candidates still pending keep new ones from being added. The quiet grid
 * has a single move of its own, so whatever else is found comes from the pieces a test placed. The
 * last tests cover the look-ahead board's drop accessors and the static direction tables.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "autoplay/CandidatesFixture.h"
#include "board/Board.h"
#include "board/items/Item.h"
#include "board/items/TimeBombItem.h"
#include "engine/MatchManager.h"
#include "tools/AutoPlayManager.h"

namespace {

// Searches the enum's entries by number; a value without an entry gives "?", so a failure message
// can still be printed.
std::string EnumName(ItemType t) {
    for (const EnumEntry& e : EnumInfo<ItemType>::Entries)
        if (e.value == static_cast<int32_t>(t)) return std::string(e.name);
    return "?";
}

using Candidates = AutoPlayFixture;

// One shape around a target cell. The moving piece is not listed in reds; the test adds it from
// fromX and fromY.
struct KindCase {
    const char* name;
    std::vector<CellToken> reds;  // red pieces besides the moving one
    int fromX, fromY, toX, toY;   // the red piece's move
    // Normal means that no special is expected. For four in a line across the move the kind
    // follows the move: a vertical move gives Line_Y, a horizontal one Line_X. Three reds straight
    // ahead of the move give Normal, although the moved piece makes them four.
    ItemType kind;
};

// The moving red piece starts at (from); every case forms its shape in the cell it moves into.
const KindCase kKindCases[] = {
    {"ThreeAcrossTheMove", {{3, 4, "R"}, {5, 4, "R"}}, 4, 3, 4, 4, ItemType::Normal},
    {"FourAlongTheMove", {{4, 5, "R"}, {4, 6, "R"}, {4, 7, "R"}}, 4, 3, 4, 4, ItemType::Normal},
    {"SquareWithItsDiagonal", {{3, 4, "R"}, {4, 5, "R"}, {3, 5, "R"}}, 4, 3, 4, 4, ItemType::Butterfly},
    {"TwoOnEachSide", {{2, 4, "R"}, {3, 4, "R"}, {5, 4, "R"}, {6, 4, "R"}}, 4, 3, 4, 4, ItemType::Rainbow},
    {"TwoAheadAndOneEachSide", {{3, 4, "R"}, {5, 4, "R"}, {4, 5, "R"}, {4, 6, "R"}}, 4, 3, 4, 4, ItemType::Line_C},
    {"TwoAheadAndTwoOnOneSide", {{2, 4, "R"}, {3, 4, "R"}, {4, 5, "R"}, {4, 6, "R"}}, 4, 3, 4, 4, ItemType::Bomb},
    {"FourAcrossAVerticalMove", {{2, 4, "R"}, {3, 4, "R"}, {5, 4, "R"}}, 4, 3, 4, 4, ItemType::Line_Y},
    {"FourAcrossAHorizontalMove", {{4, 5, "R"}, {4, 6, "R"}, {4, 3, "R"}}, 3, 4, 4, 4, ItemType::Line_X},
};

TEST_F(Candidates, TheShapeAMoveFormsGivesTheKindItIsExpectedToCreate) {
    for (const KindCase& c : kKindCases) {
        SCOPED_TRACE(c.name);
        std::vector<CellToken> cells = c.reds;
        cells.push_back({c.fromX, c.fromY, "R"});
        // Reloads the stage for each case, so pieces of the previous shape cannot join this one.
        StartWithPlayer(QuietGrid({}));
        // The red pieces go in after the start so that its recolouring of lines cannot touch them.
        for (const CellToken& t : cells) Put(t.x, t.y, ItemType::Normal, ColorType::RED);
        // The fixture creates the player once and keeps it for later cases, so candidates of the
        // case before could still be pending and would block this search.
        player->MachDataClear();
        player->FindMachDatas();
        const AutoMatchData* d = Candidate(c.fromX, c.fromY, c.toX, c.toY);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->MatchingType, c.kind) << EnumName(d->MatchingType);
        EXPECT_EQ(d->CombinType, CombinType::None);
        EXPECT_EQ(d->BurstBoards.back(), Cell(c.toX, c.toY)) << "the target cell is the last burst cell";
    }
}

TEST_F(Candidates, ASwapThatLinesUpBothPiecesIsFoundFromEachCell) {
    StartWithPlayer(QuietGrid({}));
    // Row 3 now reads purple, red, purple and row 4 red, purple, red. Exchanging the two pieces of
    // column 4 completes both rows at once.
    for (auto [x, y] : {std::pair{4, 3}, {3, 4}, {5, 4}}) Put(x, y, ItemType::Normal, ColorType::RED);
    for (auto [x, y] : {std::pair{4, 4}, {3, 3}, {5, 3}}) Put(x, y, ItemType::Normal, ColorType::PURPLE);
    player->FindMachDatas();
    ASSERT_NE(Candidate(4, 3, 4, 4), nullptr) << "red down";
    ASSERT_NE(Candidate(4, 4, 4, 3), nullptr) << "purple up";
    EXPECT_EQ(CandidatesOf(4, 3, 4, 4), 2);
    // The vectors are compared in order: the neighbours left and right of the target first, then
    // the target itself.
    EXPECT_EQ(Candidate(4, 3, 4, 4)->BurstBoards,
              (std::vector<Board*>{Cell(3, 4), Cell(5, 4), Cell(4, 4)}));
    // Two candidates for the swap, one from each side, plus the spare move make 3.
    EXPECT_EQ(player->m_AutoMatchDatas.size(), 3u) << "besides the spare move the quiet pieces offer none";
}

// A pair of neighbouring pieces, the combination they should make and the value expected in
// MatchingType.
struct CombinCase {
    ItemType a, b;
    CombinType kind;
    ItemType matching;
};

// The direction of two line pieces does not matter: Line_Y with Line_Y is a Cross just like Line_X
// with Line_Y. A Line_C partner turns Cross into BoubleCross and BigCross into CBigCross.
// MatchingType is Bomb for two specials and Normal when the rainbow meets a plain piece.
const CombinCase kCombinCases[] = {
    {ItemType::Line_X, ItemType::Line_Y, CombinType::Cross, ItemType::Bomb},
    {ItemType::Line_Y, ItemType::Line_Y, CombinType::Cross, ItemType::Bomb},
    {ItemType::Line_X, ItemType::Line_C, CombinType::BoubleCross, ItemType::Bomb},
    {ItemType::Line_C, ItemType::Line_C, CombinType::BoubleCross, ItemType::Bomb},
    {ItemType::Bomb, ItemType::Line_Y, CombinType::BigCross, ItemType::Bomb},
    {ItemType::Bomb, ItemType::Line_C, CombinType::CBigCross, ItemType::Bomb},
    {ItemType::Bomb, ItemType::Bomb, CombinType::BigBomb, ItemType::Bomb},
    {ItemType::Rainbow, ItemType::Bomb, CombinType::RainbowCombin, ItemType::Bomb},
    {ItemType::Rainbow, ItemType::Normal, CombinType::RainbowCombin, ItemType::Normal},
};

TEST_F(Candidates, ACombinablePairIsTwoCandidatesOfItsCombinationKind) {
    for (const CombinCase& c : kCombinCases) {
        SCOPED_TRACE(std::string(EnumName(c.a)) + " + " + std::string(EnumName(c.b)));
        StartWithPlayer(QuietGrid({}));
        Item* a = Put(4, 4, c.a, ColorType::RED);
        // The plain partner is the grid's own piece: (5 + 2 * 4) mod 3 is 1, a green one, which
        // cannot line up with the red piece beside it.
        Item* b = c.b == ItemType::Normal ? ItemAt(5, 4) : Put(5, 4, c.b, ColorType::RED);
        player->MachDataClear();
        player->FindMachDatas();
        int found = 0;
        for (const AutoMatchData& d : player->m_AutoMatchDatas) {
            // Passes over candidates of other pairs, such as the spare move.
            if (!((d.SwapA == a && d.SwapB == b) || (d.SwapA == b && d.SwapB == a))) continue;
            ++found;
            EXPECT_EQ(d.CombinType, c.kind);
            EXPECT_EQ(d.MatchingType, c.matching);
            // A combination carries no list of burst cells, unlike a line match, whose cells the
            // tests above read.
            EXPECT_TRUE(d.BurstBoards.empty());
            if (c.matching == ItemType::Normal) {
                EXPECT_EQ(d.MissionWeight, 0);
            } else {
                // The stage has no goals here, so 3 is the least a pair of specials weighs even
                // when it serves none.
                EXPECT_GE(d.MissionWeight, 3);
            }
        }
        EXPECT_EQ(found, 2) << "met from both cells with the pieces exchanged";
    }
}

TEST_F(Candidates, AKeyInASpreadWeighsTwoForEveryGoalAndACombinationAtLeastThree) {
    // The second goal asks for 0 and is met from the start. The key lies in row 4, within reach of
    // the pair, and weighs 2 for each of the two goals, so 4. Were the met goal left out, the 2
    // would be raised to the minimum of 3, the same as without a key.
    const std::vector<MissionInfo> goals = {{MissionType::OrderN, MissionKind::Donut, 3},
                                            {MissionType::OrderN, MissionKind::Spiral, 0}};
    for (bool key : {true, false}) {
        SCOPED_TRACE(key ? "key on the row" : "no key");
        StartWithPlayer(QuietGrid({}), goals);
        Item* a = Put(4, 4, ItemType::Line_X);
        Put(5, 4, ItemType::Line_Y);
        if (key) Put(0, 4, ItemType::Key, ColorType::None);
        player->MachDataClear();
        player->FindMachDatas();
        const AutoMatchData* d = nullptr;
        // The pair is listed twice with its pieces exchanged; this takes the entry that has the
        // Line_X as SwapA.
        for (const AutoMatchData& c : player->m_AutoMatchDatas)
            if (c.SwapA == a) d = &c;
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->MissionWeight, key ? 4 : 3) << "a met goal still counts for the key";
    }
}

TEST_F(Candidates, AnOrderOfRedPiecesCountsEveryRedCellTheLineBursts) {
    int bursts[2] = {};
    // The first round has no goal, the second an order for ten red pieces. Only the difference is
    // checked, so the count that the line has without a goal may be anything.
    for (int goal = 0; goal < 2; ++goal) {
        std::vector<MissionInfo> goals;
        if (goal) goals.push_back({MissionType::OrderS, MissionKind::Red, 10});
        StartWithPlayer(QuietGrid({}), goals);
        for (auto [x, y] : {std::pair{4, 3}, {3, 4}, {5, 4}}) Put(x, y, ItemType::Normal, ColorType::RED);
        player->MachDataClear();
        player->FindMachDatas();
        const AutoMatchData* d = Candidate(4, 3, 4, 4);
        ASSERT_NE(d, nullptr);
        bursts[goal] = d->BurstCount;
        EXPECT_EQ(d->MissionWeight, 0) << "plain pieces carry no goal weight";
    }
    EXPECT_EQ(bursts[1] - bursts[0], 2) << "the two red pieces of the line; the moving one is not in its cells";
}

TEST_F(Candidates, ATimeBombInASpreadIsUrgentOnlyWhenFewerMovesAreLeftThanItsCount) {
    struct Case {
        int count, moves, priority;
    };
    // Fewer moves than the count is needed but not sufficient: 2 moves against 3 is urgent, 3
    // against 3 is not, and 2 against 6 is not either.
    for (const Case c : {Case{3, 2, 1}, Case{3, 3, 0}, Case{6, 2, 0}}) {
        SCOPED_TRACE("count " + std::to_string(c.count) + ", moves " + std::to_string(c.moves));
        StartWithPlayer(QuietGrid({}), {}, c.moves);
        Item* a = Put(4, 4, ItemType::Line_X);
        Put(5, 4, ItemType::Line_Y);
        // Same row as the pair, so the spread of the combination reaches the bomb.
        Item* bomb = Put(0, 4, ItemType::TimeBomb, ColorType::YELLOW);
        bomb->m_Value = c.count;
        player->MachDataClear();
        player->FindMachDatas();
        // Indexed by x first, then y: this is the bomb's own cell (0, 4). The candidate below must
        // take over the same priority.
        EXPECT_EQ(player->m_BoardWeightDatas[0][4].Priority, c.priority);
        int found = 0;
        for (const AutoMatchData& d : player->m_AutoMatchDatas)
            if (d.SwapA == a) {
                ++found;
                EXPECT_EQ(d.Priority, c.priority);
            }
        EXPECT_EQ(found, 1);
    }
}

TEST_F(Candidates, TheLookAheadLeavesTheRealBoardAsItWas) {
    StartWithPlayer(GridWith({}));
    // Specials everywhere in the middle row: every candidate puts a temporary piece on the look-ahead board.
    for (int x = 1; x < 8; x += 2) Put(x, 4, x % 4 == 1 ? ItemType::Bomb : ItemType::Line_X);
    // Keeps the piece's address along with its colour, so a piece exchanged for another that looks
    // the same is noticed too. An empty cell is stored as null with no colour.
    std::vector<std::pair<Item*, ColorType>> before;
    for (Board* b : Driver().m_ListBoard) before.emplace_back(b->m_Item.Get(), b->m_Item ? b->m_Item->m_Color : ColorType::None);
    player->MachDataClear();
    player->FindMachDatas();
    // Without any candidate the checks below would pass although the look-ahead had tried nothing.
    ASSERT_FALSE(player->m_AutoMatchDatas.empty());
    for (size_t i = 0; i < before.size(); ++i) {
        Board* b = Driver().m_ListBoard[i];
        EXPECT_EQ(b->m_Item.Get(), before[i].first) << "cell " << i;
        if (b->m_Item) {
            EXPECT_EQ(b->m_Item->m_Color, before[i].second) << "cell " << i;
        }
        EXPECT_EQ(player->Virtual().VirtualItem(b), b->m_Item.Get()) << "the look-ahead board is reset";
        if (b->m_Item) {
            // The piece's link back to its cell must be intact as well; a trial swap that left it
            // on another cell would not show in the cell's own pointer.
            EXPECT_EQ(b->m_Item->m_Board, b) << "cell " << i;
        }
    }
    EXPECT_EQ(player->Virtual().TemporaryCount(), 0) << "every temporary piece went back to the pool";
}

TEST_F(Candidates, PendingCandidatesStayUntilTheyAreCleared) {
    StartWithPlayer(QuietGrid({}));
    player->MachDataClear();
    player->FindMachDatas();
    ASSERT_EQ(player->m_AutoMatchDatas.size(), 1u) << "the spare move";
    // An arbitrary mark on the pending candidate; a search that rebuilt the list would lose it.
    player->m_AutoMatchDatas[0].MissionWeight = 77;
    // This threshold is static. The second search must set it back to the player's own
    // m_MinMissionCount even though it adds no candidate.
    AutoPlayManager::MinMissionCount = 40;
    Put(4, 3, ItemType::Normal, ColorType::RED);
    Put(3, 4, ItemType::Normal, ColorType::RED);
    Put(5, 4, ItemType::Normal, ColorType::RED);
    player->FindMachDatas();
    ASSERT_EQ(player->m_AutoMatchDatas.size(), 1u) << "the new move is not seen while candidates are pending";
    EXPECT_EQ(player->m_AutoMatchDatas[0].MissionWeight, 77);
    EXPECT_EQ(AutoPlayManager::MinMissionCount, player->m_MinMissionCount) << "only the threshold is reset";
    // After clearing, the search sees the board as it is now: the spare move and the red piece
    // moving down from (4, 3).
    player->MachDataClear();
    player->FindMachDatas();
    EXPECT_EQ(player->m_AutoMatchDatas.size(), 2u);
}

// A cell's look-ahead drop accessors follow its selected drop direction: the neighbour on that side and the two
// cells beside it, turned with the direction.
TEST_F(Candidates, TheLookAheadDropAccessorsFollowTheSelectedDirection) {
    StartWithPlayer(GridWith({}));
    Board* c = Driver().GetBoard(4, 4);
    // Left and right are those of someone facing the drop direction. Facing down, the left hand
    // points to the right of the board, so left is BottomRight there.
    struct Case { DROP_DIR dir; Board *drop, *left, *right; };
    const Case cases[] = {
        {DROP_DIR::U, c->Top(), c->TopLeft(), c->TopRight()},
        {DROP_DIR::D, c->Bottom(), c->BottomRight(), c->BottomLeft()},
        {DROP_DIR::L, c->Left(), c->BottomLeft(), c->TopLeft()},
        {DROP_DIR::R, c->Right(), c->TopRight(), c->BottomRight()},
    };
    // The selectable directions; VirtualDrops gives the neighbours in the same order as this list.
    c->PossibleDrop_Dirs = {DROP_DIR::U, DROP_DIR::D, DROP_DIR::L, DROP_DIR::R};
    EXPECT_EQ(VirtualBoard::VirtualDrops(c), (std::vector<Board*>{c->Top(), c->Bottom(), c->Left(), c->Right()}));
    for (const Case& k : cases) {
        VirtualBoard::SetVirtualDrop_Dir(c, k.dir);
        EXPECT_EQ(VirtualBoard::VirtualDrop_Dir(c), k.dir);
        EXPECT_EQ(VirtualBoard::VirtualDrop(c), k.drop);
        EXPECT_EQ(VirtualBoard::VirtualDropLeft(c), k.left);
        EXPECT_EQ(VirtualBoard::VirtualDropRight(c), k.right);
    }
    Put(2, 2, ItemType::Line_Y);
    Put(3, 2, ItemType::Bomb);
    EXPECT_TRUE(AutoPlayManager::IsLineItem(Driver().GetBoard(2, 2)->m_Item.Get()));
    EXPECT_FALSE(AutoPlayManager::IsLineItem(Driver().GetBoard(3, 2)->m_Item.Get()));
    // A null piece, as an empty cell would give, is simply not a line piece.
    EXPECT_FALSE(AutoPlayManager::IsLineItem(nullptr));
}

// A plain TEST, since the tables are static and need no stage. Right and left are quarter turns,
// clockwise and counterclockwise: LEFT turned right is TOP. TopRight and TopLeft are half that, so
// BOTTOM becomes BOTTOMLEFT. A diagonal has no such half turn and gives NONE, while the reverse
// works for diagonals too.
TEST(AutoPlayDirections, TheTablesTurnAMoveAndADropDirection) {
    EXPECT_EQ(AutoPlayManager::GetReverseSQR(SQR_DIR::TOPLEFT), SQR_DIR::BOTTOMRIGHT);
    EXPECT_EQ(AutoPlayManager::GetRightSQR(SQR_DIR::LEFT), SQR_DIR::TOP);
    EXPECT_EQ(AutoPlayManager::GetLeftSQR(SQR_DIR::RIGHT), SQR_DIR::TOP);
    EXPECT_EQ(AutoPlayManager::GetTopRightSQR(SQR_DIR::BOTTOM), SQR_DIR::BOTTOMLEFT);
    EXPECT_EQ(AutoPlayManager::GetTopLeftSQR(SQR_DIR::LEFT), SQR_DIR::BOTTOMLEFT);
    EXPECT_EQ(AutoPlayManager::GetTopLeftSQR(SQR_DIR::TOPLEFT), SQR_DIR::NONE);
    EXPECT_EQ(AutoPlayManager::GetDROPtoSQR(DROP_DIR::List), SQR_DIR::NONE);
    EXPECT_EQ(AutoPlayManager::GetDropToReverseSQR(DROP_DIR::L), SQR_DIR::RIGHT);
    EXPECT_EQ(AutoPlayManager::GetDropToRightSQR(DROP_DIR::R), SQR_DIR::BOTTOM);
    EXPECT_EQ(AutoPlayManager::GetDropToLeftSQR(DROP_DIR::D), SQR_DIR::RIGHT);
    // The drop direction takes the place of up. With L as up, right becomes the top and the back
    // becomes the right, so the bottom right corner is TOPRIGHT.
    EXPECT_EQ(AutoPlayManager::GetDropToBottomRightSQR(DROP_DIR::L), SQR_DIR::TOPRIGHT);
    EXPECT_EQ(AutoPlayManager::GetDropToBottomLeftSQR(DROP_DIR::U), SQR_DIR::BOTTOMLEFT);
    EXPECT_EQ(AutoPlayManager::Conveyer_DIRToDrop_DIR(ConveyerBeltDir::Top), DROP_DIR::U);
}

}  // namespace
