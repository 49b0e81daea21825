/*
 * Plays packaged stages through pointer drags and checks how they end, plus one case of pieces
 * sliding in under a shelf. PlayOut repeats a cycle: Choose picks a move, Drag makes it, the board
 * settles, and the move count and goal counts are compared with those before. A colour preference
 * steers the outcome, towards the goal for a clear and away from it for a fail. The member
 * `played` carries the number of completed cycles from PlayOut to the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "board/Board.h"
#include "board/items/Item.h"
#include "core/data/DataManager.h"
#include "core/data/Stage.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"
#include "support/PlayHelper.h"
#include "ui/popups/GameContinuePop.h"
#include "ui/popups/Popup_Manager.h"

namespace {

constexpr int ContinueSlot = 4;

// A drag from cell a to cell b. A null a means that Choose found no possible move.
struct Move {
    Board* a;
    Board* b;
};

// Plays packaged stages with a fixed seed, choosing each move by a fixed rule.
class StagePlay : public PlayFixture {
protected:
    uint32_t Seed() const override { return 424242u; }

    // The first possible move, in cell order, whose moving piece `prefer` accepts; else the first possible move.
    Move Choose(const std::function<bool(ColorType)>& prefer) const {
        Move fallback{nullptr, nullptr};
        // The preference looks only at the piece that is dragged, not at the colour the match
        // would clear. If the first movable cell holds blue and a later one red, a preference for
        // red returns the later one; with no movable red piece the blue one is returned.
        for (Board* a : Driver().m_ListBoard) {
            const std::vector<Board*> targets = Driver().GetCanSwitching(a);
            if (targets.empty()) continue;
            if (prefer(a->m_Item->m_Color)) return {a, targets.front()};
            if (!fallback.a) fallback = {a, targets.front()};
        }
        return fallback;
    }

    // Plays moves by the rule until the stage ends; each drag must book exactly one move.
    void PlayOut(const std::function<bool(ColorType)>& prefer, int maxMoves) {
        std::vector<int> previous = GoalCounts();
        for (int n = 0; n < maxMoves && !Ended(); ++n) {
            const Move m = Choose(prefer);
            ASSERT_NE(m.a, nullptr) << "the board offers a move after every settle";
            // Read before the drag, since the check after settling needs the count this move
            // started from.
            const int before = MovesLeft();
            Drag(m.a, m.b);
            ASSERT_TRUE(StepUntilSettled()) << "move " << n << " settles";
            // The move that ends the stage leaves here, before the checks and before `played` is
            // raised, so `played` counts just the moves after which the stage went on.
            if (Ended()) break;
            EXPECT_EQ(MovesLeft(), before - 1) << "move " << n;
            const std::vector<int> now = GoalCounts();
            EXPECT_TRUE(PicturesLand()) << "every goal picture lands soon after the board settles";
            // PicturesLand steps the game while it waits. Comparing with the counts read before
            // the wait also shows that no goal changed in the meantime.
            EXPECT_EQ(now, ShownGoalCounts());
            for (size_t i = 0; i < now.size(); ++i) EXPECT_LE(now[i], previous[i]) << "goal " << i << " never rises";
            previous = now;
            ++played;
        }
    }
    // Steps until the goal icons show the goal counts (the flying pictures take up to about 1.5 s).
    bool PicturesLand() {
        return StepUntil([this] { return GoalCounts() == ShownGoalCounts(); }, 2 * 60);
    }
    int played = 0;
};

}  // namespace

TEST_F(StagePlay, StageOnePlayedForItsRedGoalIsCleared) {
    ASSERT_TRUE(PlayStage(1));
    ASSERT_EQ(GoalCounts(), std::vector<int>{15});
    ASSERT_EQ(MovesLeft(), 20);
    PlayOut([](ColorType c) { return c == ColorType::RED; }, 20);

    ASSERT_TRUE(StepUntilSettled());
    EXPECT_EQ(Driver().m_MatchState, MatchState::GameClear);
    // The whole history of states is compared, so a skipped, repeated or extra state fails even
    // when the final state is right.
    EXPECT_EQ(States(), (std::vector<MatchState>{MatchState::PrepareGame, MatchState::Playing, MatchState::BonusTime,
                                                 MatchState::GameClear}));
    EXPECT_EQ(GoalCounts(), std::vector<int>{0});
    EXPECT_TRUE(PicturesLand());
    EXPECT_EQ(ShownGoalCounts(), std::vector<int>{0});
    EXPECT_LT(played, 20) << "cleared with moves to spare";
    EXPECT_EQ(missions->m_FailType, FailType::None);
}

TEST_F(StagePlay, StageNinePlayedAwayFromItsGoalsRunsOutOfMovesAndFails) {
    // Blue and purple pieces to collect, played without moving blue or purple pieces: the moves run out first.
    const std::optional<Stage> record = DataManager::LoadStage(9);
    ASSERT_TRUE(record);
    const int moves = record->limit_Move;
    ASSERT_TRUE(PlayStage(9));
    const std::vector<int> start = GoalCounts();
    std::vector<int> asked;
    for (const MissionInfo& m : record->missionInfo) asked.push_back(m.count);
    ASSERT_EQ(start, asked);
    ASSERT_EQ(MovesLeft(), moves);
    // The preference is not a ban: when only blue or purple pieces can move, Choose falls back to
    // one of them. The goals may therefore shrink, and the checks below ask only that one is still
    // open.
    PlayOut([](ColorType c) { return c != ColorType::BLUE && c != ColorType::PURPLE; }, moves);

    ASSERT_TRUE(Ended());
    EXPECT_EQ(Driver().m_MatchState, MatchState::GameFail);
    EXPECT_EQ(States(), (std::vector<MatchState>{MatchState::PrepareGame, MatchState::Playing, MatchState::GameFail}));
    EXPECT_EQ(missions->m_FailType, FailType::Limit_Move);
    EXPECT_EQ(MovesLeft(), 0);
    // PlayOut does not count the ending move, so a limit of 20 would give 19 here.
    EXPECT_EQ(played, moves - 1) << "the last move ends the stage";
    const std::vector<int> left = GoalCounts();
    EXPECT_TRUE(left[0] > 0 || left[1] > 0) << "a goal is still open";
    EXPECT_LE(left[0], start[0]);
    EXPECT_TRUE(PicturesLand());
    EXPECT_EQ(left, ShownGoalCounts());
    const auto& open = popups->OpenSlots;
    EXPECT_NE(std::find(open.begin(), open.end(), ContinueSlot), open.end()) << "the continue offer opens";
    if (auto* pop = popups->SlotComponent<GameContinuePop>(ContinueSlot)) {
        EXPECT_EQ(pop->continueType, 0);
    }
}

TEST_F(StagePlay, UnderTheShelfOfStage48PiecesComeInFromTheSides) {
    ASSERT_TRUE(PlayStage(48));
    for (int x = 2; x <= 6; ++x) {
        // The pockets are the cells of row 4 right below the shelf, which spans x 2 to 6 in row 3.
        // Each needs at least two drop directions and a place among the drop starts.
        Board* pocket = Cell(x, 4);
        EXPECT_GE(pocket->PossibleDrop_Dirs.size(), 2u) << x;
        EXPECT_NE(std::find(Driver().m_ListDropStart.begin(), Driver().m_ListDropStart.end(), pocket),
                  Driver().m_ListDropStart.end())
            << x;
    }
    // Emptied, the middle pocket is fed from a side (the shelf above it holds nothing that falls).
    const Item* left = ItemAt(3, 4);
    const Item* right = ItemAt(5, 4);
    Cell(4, 4)->Brust(false, 0, false, false);
    // A piece in the cell is not enough to end the wait; the cell's burst must be over too, so
    // that the piece being removed is not taken for the one that fills the gap.
    ASSERT_TRUE(StepUntil([&] { return ItemAt(4, 4) != nullptr && !Cell(4, 4)->m_ItemBrusting; }, 120));
    const Item* filled = ItemAt(4, 4);
    EXPECT_TRUE(filled == left || filled == right) << "the piece next to it moved in";
    ASSERT_TRUE(StepUntilSettled());
    // After settling, every listed cell outside the shelf must hold a piece, including the side
    // cell that gave its piece away.
    for (Board* b : Driver().m_ListBoard)
        if (b->Y != 3 || b->X < 2 || b->X > 6) {
            EXPECT_NE(b->m_Item.Get(), nullptr) << b->X << "," << b->Y;
        }
}
