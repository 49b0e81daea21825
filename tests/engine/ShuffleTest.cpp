/*
 * Checks what happens when a board has no move: plain pieces are recoloured, instantly at stage
 * start or behind a shrink and regrow animation during play, pass after pass until a move exists
 * or the pass limit fails the stage. The limit tests use CountingDriver, armed to report no move
 * for a chosen number of checks, so the outcome does not depend on the colours drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "board/Board.h"
#include "board/items/Item.h"
#include "board/panels/Panel.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"
#include "engine/MoveStage.h"
#include "platform/object/Transform.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/popups/Popup_Manager.h"

using movestage::MoveStageFixture;
using movestage::Pattern;

namespace {

constexpr int GameOverSlot = 14;
constexpr int LinePiece = 0 + 9 * 0;  // (0,0) holds a row line of the pattern's colour

class Shuffles : public MoveStageFixture {
protected:
    // The pattern board (no move anywhere) with a row line at (0,0) and an ice cage over (1,1).
    Stage NoMoveStage() const {
        // The bare pattern, without the spare move that Start adds, is what leaves the board
        // stuck.
        Stage stage = StageFromText(Pattern({}));
        stage.items[LinePiece] = ItemType::Line_X;
        stage.panels[1 + 9 * 1].listinfo.push_back(PanelData{PanelType::Ice_Cage, 1, 0, {}});
        stage.limit_Move = 20;
        stage.isOrderSMission = true;
        stage.missionInfo = {MissionInfo{MissionType::OrderS, MissionKind::Rainbow_Rainbow, 1}};
        return stage;
    }
    std::vector<ColorType> Colours() const {
        std::vector<ColorType> out;
        // A cell without a piece still adds an entry, so index i stays the cell index and can be
        // compared with stage.colors[i].
        for (Board* b : Driver().m_ListBoard) out.push_back(b->m_Item ? b->m_Item->m_Color : ColorType::None);
        return out;
    }
    bool GameOverOpen() const {
        return std::find(popups->OpenSlots.begin(), popups->OpenSlots.end(), GameOverSlot) != popups->OpenSlots.end();
    }
    void ExpectFailedByShuffling() {
        EXPECT_EQ(missions->m_FailType, FailType::ShufflingOver);
        EXPECT_EQ(Driver().m_StepType, StepType::Fail);
        EXPECT_EQ(Driver().m_MatchState, MatchState::GameFail);
        EXPECT_TRUE(GameOverOpen());
    }
};

}  // namespace

TEST_F(Shuffles, ABoardWithoutMovesAtStageStartIsRecolouredInstantlyAndOnlyInItsPlainPieces) {
    const Stage stage = NoMoveStage();
    LoadStage(stage);  // the initial pieces, then after one frame the recolouring

    EXPECT_FALSE(Driver().ShufflingCheck()) << "a move exists afterwards";
    EXPECT_EQ(missions->m_FailType, FailType::None);
    EXPECT_EQ(screen->ShuffleBannerCount, 0) << "no banner at stage start";
    Item* line = Cell(0, 0)->m_Item.Get();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->m_ItemType, ItemType::Line_X);
    EXPECT_EQ(line->m_Color, stage.colors[LinePiece]);
    EXPECT_NE(Cell(1, 1)->GetPanel(PanelType::Ice_Cage), nullptr);
    int changed = 0;
    const std::vector<ColorType> now = Colours();
    for (size_t i = 0; i < now.size(); ++i) changed += now[i] != stage.colors[i];
    EXPECT_GT(changed, 40) << "every plain piece took another colour";
    EXPECT_FLOAT_EQ(Cell(4, 4)->m_Item->transform()->localScale().x, 1.f);
}

TEST_F(Shuffles, ThePassLimitAtStageStart) {
    struct Case {
        int moveAfterPass;  // the first pass after which a move exists
        bool fails;
    };
    for (const Case c : {Case{1, false}, Case{998, false}, Case{999, false}, Case{1000, true}}) {
        SCOPED_TRACE(c.moveAfterPass);
        StartStage(NoMoveStage());
        counting->Arm(c.moveAfterPass);  // the first check sees no move; the one after pass p is check p + 1
        // Runs all its passes within the call, so the count can be read with no step in between.
        Driver().start_Shuffling();
        if (c.fails) {
            // The limit is 999 passes, with one check before the first and one after each, so 1000
            // checks at most. Arm(1000) lets all of them find nothing and the stage fails;
            // Arm(999) has check 1000 find a move, just in time.
            EXPECT_EQ(counting->checks, Driver().MaxShufflePasses + 1) << "no pass after the limit";
            ExpectFailedByShuffling();
        } else {
            EXPECT_EQ(counting->checks, c.moveAfterPass + 1);
            EXPECT_EQ(missions->m_FailType, FailType::None);
            EXPECT_FALSE(GameOverOpen());
        }
        // Back to the real search, or StartStage of the next case would get its answers from the
        // armed counter.
        counting->Arm(-1);
    }
}

TEST_F(Shuffles, TheAnimatedShuffleShrinksRecoloursRegrowsAndPlaysOn) {
    StartStage(NoMoveStage());
    const std::vector<ColorType> before = Colours();
    Driver().SetStep(StepType::Shuffling);  // as the idle step does on a board without moves
    EXPECT_EQ(Driver().m_MatchState, MatchState::Shuffling);
    EXPECT_EQ(screen->ShuffleBannerCount, 1);
    EXPECT_EQ(TakeClips(), std::vector<std::string>{"shuffle"});

    // At 0.45 s the shrink is nearly done but the new colours are not in yet; a change at full
    // size would be visible to the player.
    StepSeconds(0.45f);
    EXPECT_LT(Cell(4, 4)->m_Item->transform()->localScale().x, 0.2f) << "plain pieces shrink";
    EXPECT_FLOAT_EQ(Cell(0, 0)->m_Item->transform()->localScale().x, 1.f) << "special pieces do not";
    EXPECT_EQ(Colours(), before) << "colours change only behind the shrunken pieces";

    ASSERT_TRUE(StepUntil([&] { return Driver().m_MatchState == MatchState::Playing; }, 90));
    EXPECT_NE(Colours(), before);
    EXPECT_FLOAT_EQ(Cell(4, 4)->m_Item->transform()->localScale().x, 1.f);
    EXPECT_EQ(Cell(0, 0)->m_Item->m_ItemType, ItemType::Line_X);
    EXPECT_EQ(Driver().m_StepType, StepType::Matching);
    ASSERT_TRUE(StepUntil([&] { return Driver().m_StepType == StepType::Wait; }, 120));
    EXPECT_FALSE(Driver().ShufflingCheck());
}

TEST_F(Shuffles, TheAnimatedShuffleFailsTheStageWhenNoMoveComesWithinTheLimit) {
    struct Case {
        int moveAfterPass;
        bool fails;
    };
    for (const Case c : {Case{999, false}, Case{1000, true}}) {
        SCOPED_TRACE(c.moveAfterPass);
        StartStage(NoMoveStage());
        // Here check p follows pass p, one earlier than at stage start: for a move after pass 999
        // the first 998 checks find none and check 999 finds it. With 1000, check 999 still finds
        // none and the limit is reached.
        counting->Arm(c.moveAfterPass - 1);  // the first pass comes without a check before it
        Driver().SetStep(StepType::Shuffling);
        // Either outcome leaves the Shuffling state, so one wait serves both cases.
        ASSERT_TRUE(StepUntil([&] { return Driver().m_MatchState != MatchState::Shuffling; }, 120));
        if (c.fails) {
            EXPECT_EQ(counting->checks, Driver().MaxShufflePasses);
            ExpectFailedByShuffling();
        } else {
            EXPECT_EQ(counting->checks, c.moveAfterPass);
            EXPECT_EQ(Driver().m_MatchState, MatchState::Playing);
        }
        counting->Arm(-1);
    }
}
