/*
 * Steps simulated time on an idle board and checks which pieces pulse as hints or focus marks.
 * Each test starts a stage, lets a span shorter or longer than five seconds pass, then reads the
 * driver's hint and focus state and the scale of the pieces. Playing the line move ends a hint or
 * a focus that has marked pieces. While a focus is on it holds hints back, and with an auto-play
 * tester present the idle time leads to a move instead.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/Board.h"
#include "board/items/Item.h"
#include "engine/MatchManager.h"
#include "engine/MoveStage.h"
#include "platform/object/Transform.h"
#include "tools/AutoPlayManager.h"

using movestage::MoveStageFixture;

namespace {

// The line move of the tests: the red at (4,2) dragged onto (4,3) lines up with (4,4) and (4,5).
const std::vector<CellToken> kLineMove = {{4, 2, "R"}, {4, 4, "R"}, {4, 5, "R"}};

class Hints : public MoveStageFixture {
protected:
    // A pulse shows as a changing scale; a piece at rest has exactly 1, so one axis is enough to
    // tell them apart.
    static float Scale(const Item* piece) { return piece->transform()->localScale().x; }
    // Unwraps the references to plain pointers so the list can be compared with an expected one,
    // order included.
    std::vector<Item*> HintPieces() const {
        std::vector<Item*> out;
        for (const auto& ref : Driver().List_HintItem) out.push_back(ref.Get());
        return out;
    }
    // Plays the line move and steps until the board is idle again.
    void PlayLineMove() {
        Driver().Switching(ItemAt(4, 2), ItemAt(4, 3));
        // Waiting for the idle step to end has to come first: right after the swap call the step
        // may still be Wait, and the second wait would then succeed at once.
        ASSERT_TRUE(StepUntil([&] { return Driver().m_StepType != StepType::Wait; }, 60));
        ASSERT_TRUE(StepUntil([&] { return Driver().m_StepType == StepType::Wait; }, 300));
    }
    // Focus cells are board indices, x + 9 * y, so 2 + 9 * 2 = 20 marks cell (2,2). The spare move
    // is added to the caller's tokens to give the board a further move.
    Stage WithFocus(std::vector<int32_t> cells, std::vector<CellToken> tokens) const {
        tokens.insert(tokens.begin(), std::begin(movestage::SpareMove), std::end(movestage::SpareMove));
        Stage stage = StageFromText(movestage::Pattern(tokens));
        stage.focus = std::move(cells);
        return stage;
    }
};

}  // namespace

TEST_F(Hints, FiveIdleSecondsPulseTheLineAndThePieceToMoveUntilTheNextMove) {
    Start(kLineMove);
    // The search runs from the last cell: the spare move of the corner, the red at (8,7) moving down.
    const std::vector<Item*> expected = {ItemAt(7, 8), ItemAt(6, 8), ItemAt(8, 7)};
    StepSeconds(4.9f);
    EXPECT_FALSE(Driver().m_HintOffer);
    // Brings the idle time to 4.9 + 0.2 = 5.1 seconds, just past the limit.
    StepSeconds(0.2f);
    ASSERT_TRUE(Driver().m_HintOffer);
    EXPECT_EQ(HintPieces(), expected);
    StepSeconds(0.3f);
    for (Item* piece : expected) EXPECT_GT(Scale(piece), 1.05f);
    EXPECT_FLOAT_EQ(Scale(ItemAt(8, 8)), 1.f) << "the piece it swaps with does not pulse";

    PlayLineMove();
    EXPECT_FALSE(Driver().m_HintOffer);
    EXPECT_TRUE(Driver().List_HintItem.empty());
    for (Item* piece : expected) EXPECT_FLOAT_EQ(Scale(piece), 1.f);
}

TEST_F(Hints, FocusMarksPulseOnTheFirstIdleAndHoldTheHintsUntilTheFirstMove) {
    StartStage(WithFocus({2 + 9 * 2, 3 + 9 * 6}, kLineMove));
    ASSERT_TRUE(Driver().m_IsFocus);
    Item* marked = ItemAt(2, 2);
    ASSERT_EQ(Driver().List_FocusItem.size(), 2u);
    EXPECT_EQ(Driver().List_FocusItem[0].Get(), marked);
    StepSeconds(0.4f);
    EXPECT_GT(Scale(marked), 1.05f);
    // The idle time is now 6.4 seconds, well past five, so only the focus can be holding the hint
    // back.
    StepSeconds(6.f);
    EXPECT_FALSE(Driver().m_HintOffer) << "no hint while the focus is shown";
    EXPECT_TRUE(Driver().FocusContainsItem<Item>());

    PlayLineMove();
    EXPECT_FALSE(Driver().m_IsFocus);
    EXPECT_TRUE(Driver().List_FocusItem.empty());
    EXPECT_FLOAT_EQ(Scale(marked), 1.f);
    EXPECT_FALSE(Driver().FocusContainsItem<Item>());
    StepSeconds(5.1f);
    EXPECT_TRUE(Driver().m_HintOffer) << "hints resume after the first move";
}

TEST_F(Hints, FocusCellsWithoutPiecesHoldTheHintsForTheWholeStage) {
    // Cell (0,4), index 36, is marked but takes no piece, so the focus is on while its list of
    // pieces stays empty.
    StartStage(WithFocus({0 + 9 * 4}, {{0, 4, "#"}, {4, 2, "R"}, {4, 4, "R"}, {4, 5, "R"}}));
    EXPECT_TRUE(Driver().m_IsFocus);
    EXPECT_TRUE(Driver().List_FocusItem.empty());
    StepSeconds(6.f);
    PlayLineMove();
    StepSeconds(6.f);
    // The same move ended the focus in the test above; with no marked piece it leaves the flag
    // set.
    EXPECT_TRUE(Driver().m_IsFocus);
    EXPECT_FALSE(Driver().m_HintOffer);
}

TEST_F(Hints, UnderTheAutoPlayTesterFiveIdleSecondsPlayItsMoveInstead) {
    Start(kLineMove);
    auto* tester = MakeObject("AutoPlayManager")->AddComponent<AutoPlayManager>();
    tester->m_AutoMatchDatas.push_back(AutoMatchData{ItemAt(4, 2), ItemAt(4, 3)});
    StepSeconds(5.1f);
    EXPECT_FALSE(Driver().m_HintOffer);
    EXPECT_TRUE(Driver().List_HintItem.empty());
    // The test itself never calls Switching here, so leaving Wait means the tester's stored move
    // was played.
    ASSERT_TRUE(StepUntil([&] { return Driver().m_StepType != StepType::Wait; }, 60));
    EXPECT_EQ(MovesLeft(), 19);
    EXPECT_TRUE(tester->m_AutoMatchDatas.empty()) << "the tester's moves are cleared after the swap";
}
