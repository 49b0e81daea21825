/*
 * Empties cells and checks how gravity fills them again: which piece moves where, which chain head
 * spawns, and where everything comes to rest. Some tests call a single GravityPass by hand to see
 * its decisions before any motion, while others let the fixture's runner repeat it until the board
 * is quiet. The last test leaves the runner off and lets the matching step drive the passes.
 * Loading comes before any cell is emptied, because it builds the board and stops the turn steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "GravityFixture.h"
#include "tools/AutoPlayManager.h"

namespace gravitytest {
namespace {

struct Cellxy {
    int x, y;
};

// One emptied cell: which piece each cell takes in the first pass, and the chain head that spawns.
struct RefillCase {
    const char* name;
    std::string grid;
    Cellxy emptied;
    // Listed from the hole outwards to the chain head, each source being the destination of the
    // next move.
    std::vector<std::pair<Cellxy, Cellxy>> moves;  // {from, to}
    Cellxy spawn;
};

std::string Column(int x, const char* token, std::initializer_list<CellToken> more = {}) {
    std::vector<CellToken> cells;
    for (int y = 0; y < 9; ++y) cells.push_back({x, y, token});
    // The extra cells are added last, so one at the same position overrides the column's token
    // when the grid is filled in.
    for (const CellToken& c : more) cells.push_back(c);
    std::string out;
    std::vector<std::string> t(81, ".");
    for (const CellToken& c : cells) t[static_cast<size_t>(c.x + 9 * c.y)] = c.token;
    // A line break follows every ninth token, which gives nine rows of nine.
    for (size_t i = 0; i < t.size(); ++i) out += t[i] + ((i + 1) % 9 == 0 ? "\n" : " ");
    return out;
}

std::string Row(int y, const char* token) {
    std::vector<std::string> t(81, ".");
    for (int x = 0; x < 9; ++x) t[static_cast<size_t>(x + 9 * y)] = token;
    std::string out;
    for (size_t i = 0; i < t.size(); ++i) out += t[i] + ((i + 1) % 9 == 0 ? "\n" : " ");
    return out;
}

// The step points against the fall, towards the source of pieces. Shift({4, 5}, {0, -1}, 5) gives
// (4,4) to (4,5), then (4,3) to (4,4), and so on up to (4,0) to (4,1), which leaves (4,0) for the
// spawn.
std::vector<std::pair<Cellxy, Cellxy>> Shift(Cellxy from, Cellxy step, int count) {
    std::vector<std::pair<Cellxy, Cellxy>> out;
    for (int i = 0; i < count; ++i) {
        const Cellxy src{from.x + step.x * (i + 1), from.y + step.y * (i + 1)};
        const Cellxy dst{from.x + step.x * i, from.y + step.y * i};
        out.push_back({src, dst});
    }
    return out;
}

std::vector<RefillCase> Cases() {
    return {
        {"a_hole_closes_from_above", GridWith({}), {4, 5}, Shift({4, 5}, {0, -1}, 5), {4, 0}},
        {"fed_from_below", Column(0, ".v"), {0, 3}, Shift({0, 3}, {0, 1}, 5), {0, 8}},
        {"fed_from_the_left", Row(2, ".<"), {5, 2}, Shift({5, 2}, {-1, 0}, 5), {0, 2}},
        {"fed_from_the_right", Row(6, ".>"), {3, 6}, Shift({3, 6}, {1, 0}, 5), {8, 6}},
        // The cell under a gap pulls from the first floor cell above it.
        {"across_a_gap",
         GridWith({{4, 4, "_"}}),
         {4, 5},
         {{{4, 3}, {4, 5}}, {{4, 2}, {4, 3}}, {{4, 1}, {4, 2}}, {{4, 0}, {4, 1}}},
         {4, 0}},
    };
}

class Refill : public GravityFixture, public ::testing::WithParamInterface<RefillCase> {};

}  // namespace

TEST_P(Refill, OnePassMovesTheChainAtOnceAndTheMotionSettlesIt) {
    const RefillCase& c = GetParam();
    Load(c.grid);
    Empty(c.emptied.x, c.emptied.y);
    std::vector<const Item*> before;
    // The pieces are noted before the pass, since afterwards the source cells already hold their
    // successors.
    for (const auto& m : c.moves) before.push_back(ItemAt(m.first.x, m.first.y));

    // The runner is still off, so exactly one pass has run when the checks below read the board.
    GravityPass::Run(Driver().m_ListDropStart);

    for (size_t i = 0; i < c.moves.size(); ++i) {
        const Cellxy to = c.moves[i].second;
        EXPECT_EQ(ItemAt(to.x, to.y), before[i]) << "cell " << to.x << "," << to.y;
        EXPECT_EQ(before[i]->m_Board, Cell(to.x, to.y));
        // The pieces belong to their new cells at once, while their motion is still to come.
        EXPECT_TRUE(Cell(to.x, to.y)->m_DropAnim);
    }
    Item* spawned = ItemAt(c.spawn.x, c.spawn.y);
    ASSERT_NE(spawned, nullptr);
    EXPECT_TRUE(spawned->m_CreateAnim);  // scaling in before it falls

    ASSERT_TRUE(Settle());
    for (const Board* b : Driver().m_ListBoard) {
        // AtCellPosition is false for a cell without a piece, so cells such as the gap must be
        // left out.
        if (b->IsPanelItemExist()) {
            EXPECT_TRUE(AtCellPosition(b->X, b->Y)) << b->X << "," << b->Y;
        }
    }
    // Receiving a piece leaves the cell marked for the match check, the same mark the matching
    // test below sets by hand.
    for (size_t i = 0; i < c.moves.size(); ++i) EXPECT_TRUE(Cell(c.moves[i].second.x, c.moves[i].second.y)->m_MatchingCheck);
}

INSTANTIATE_TEST_SUITE_P(Boards, Refill, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<RefillCase>& info) { return std::string(info.param.name); });

TEST_F(GravityFixture, APieceCrossesAGapInAStraightLine) {
    Load(GridWith({{4, 3, "_"}, {4, 4, "_"}}));
    Empty(4, 5);
    Item* piece = ItemAt(4, 2);
    const float column = Cell(4, 5)->GetBoardPos().x;
    runner->on = true;
    float worst = 0;
    // The target is not yet receiving anything before the first pass, so frame 0 is let through;
    // without that the loop would end before it began. The limit of 120 frames stops a piece that
    // never lands.
    for (int f = 0; f < 120 && (f == 0 || Cell(4, 5)->m_DropAnim); ++f) {
        Step();
        worst = std::max(worst, std::abs(piece->transform()->position().x - column));
    }
    EXPECT_EQ(ItemAt(4, 5), piece);
    EXPECT_FALSE(Cell(4, 5)->m_DropAnim);
    // The comparison is exact: the piece may not leave the column by even a rounding error in any
    // frame.
    EXPECT_EQ(worst, 0.f);
    EXPECT_TRUE(AtCellPosition(4, 5));
}

namespace {
struct SpawnLineCase {
    const char* name;
    bool column, row, spawns;
};
class SpawnLines : public GravityFixture, public ::testing::WithParamInterface<SpawnLineCase> {};
}  // namespace

// Every stage in play uses gravity (a record without its own is given the plain fall), so both flags count.
TEST_P(SpawnLines, AChainHeadSpawnsOnlyWhereItsColumnAndRowFlagsAreSet) {
    const SpawnLineCase& c = GetParam();
    Stage stage = StageFromText(GridWith({{3, 0, "-"}, {4, 0, "-"}}));
    stage.defaultSpawnLine.fill(true);
    // The flags are changed after the fill, and the stage goes to the Load overload that takes a
    // record. The grid overload would set every column again and undo the cleared one.
    stage.defaultSpawnLine[4] = c.column;
    stage.defaultSpawnLineY[0] = c.row;
    Load(stage);
    // The result tells whether a piece was spawned, so it must agree with what the cell then
    // holds.
    EXPECT_EQ(Cell(4, 0)->GravityDropItemRow(nullptr), c.spawns);
    EXPECT_EQ(ItemAt(4, 0) != nullptr, c.spawns);
    // The neighbouring head's column is set: only the row decides there.
    EXPECT_EQ(Cell(3, 0)->GravityDropItemRow(nullptr), c.row);
}

INSTANTIATE_TEST_SUITE_P(Flags, SpawnLines,
                         ::testing::Values(SpawnLineCase{"both_set", true, true, true},
                                           SpawnLineCase{"column_clear", false, true, false},
                                           SpawnLineCase{"row_clear", true, false, false}),
                         [](const ::testing::TestParamInfo<SpawnLineCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(GravityFixture, TutorialSeedsColourTheNextSpawnsInOrderThenEnd) {
    Load(GridWith({}));
    // Both statics are set after loading, so the seeds are still whole when the refill starts.
    Board::isTutorialSeed = true;
    Board::List_Seed = {ColorType::RED, ColorType::GREEN, ColorType::BLUE};
    // Three emptied cells need exactly three spawns, one for each seed. The pieces of rows 0 to 5
    // drop to rows 3 to 8, and the new ones fill rows 0 to 2.
    Empty(4, 6);
    Empty(4, 7);
    Empty(4, 8);
    ASSERT_TRUE(Settle());
    // The first seed fell farthest.
    EXPECT_EQ(ItemAt(4, 2)->m_Color, ColorType::RED);
    EXPECT_EQ(ItemAt(4, 1)->m_Color, ColorType::GREEN);
    EXPECT_EQ(ItemAt(4, 0)->m_Color, ColorType::BLUE);
    // The refill itself clears the flag once the seeds are used up; the test does not reset it.
    EXPECT_FALSE(Board::isTutorialSeed);
    EXPECT_TRUE(Board::List_Seed.empty());
    for (int y = 0; y < 3; ++y) EXPECT_EQ(ItemAt(4, y)->m_ItemType, ItemType::Normal);
}

TEST_F(GravityFixture, UnderTheAutoPlayTesterOnePassPlacesEveryPieceWithoutMotion) {
    // The tester exists before the stage is loaded and the pass runs, so no piece is ever set in
    // motion.
    MakeObject("AutoPlayManager")->AddComponent<AutoPlayManager>();
    Load(GridWith({}));
    Empty(4, 5);
    Empty(2, 8);
    GravityPass::Run(Driver().m_ListDropStart);
    for (const Board* b : Driver().m_ListBoard) {
        // This also fails on an empty cell, so it proves that a single pass filled the whole
        // board.
        EXPECT_TRUE(AtCellPosition(b->X, b->Y)) << b->X << "," << b->Y;
        EXPECT_FALSE(b->m_DropAnim);
    }
    EXPECT_TRUE(Cell(4, 0)->m_MatchingCheck);
    EXPECT_TRUE(Cell(2, 0)->m_MatchingCheck);
}

}  // namespace gravitytest

namespace gravitytest {

// The whole turn: a line bursts in the matching step, which runs the pass every frame until the board is full and
// settled again (cascades included), then hands on to the stage objects.
TEST_F(GravityFixture, AMatchedLineIsRefilledByTheMatchingStepUntilTheBoardSettles) {
    Load(Spawning(StageFromText(GridWith({{2, 4, "B"}, {3, 4, "B"}, {4, 4, "B"}}))));
    // Marks the middle of the three B pieces so that the matching step examines the line. The step
    // is set after loading, because Load clears the driver's current step.
    Cell(3, 4)->m_MatchingCheck = true;
    Driver().SetStep(StepType::Matching);
    bool burst = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            // The cell bursts only for a while, so the flag remembers it from any frame; a look
            // after the turn would come too late.
            burst = burst || Cell(3, 4)->m_ItemBrusting;
            return Driver().m_StepType != StepType::Matching;
        },
        1200));
    EXPECT_TRUE(burst);
    for (const Board* b : Driver().m_ListBoard) {
        EXPECT_NE(b->m_Item.Get(), nullptr) << b->X << "," << b->Y;
        EXPECT_TRUE(AtCellPosition(b->X, b->Y)) << b->X << "," << b->Y;
        EXPECT_FALSE(b->m_DropAnim);
    }
    // Cascades make the number of landings vary, so only the presence of a drop sound is required.
    EXPECT_GT(DropSounds(), 0u);
}

}  // namespace gravitytest
