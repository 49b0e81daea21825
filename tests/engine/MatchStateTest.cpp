/*
 * Drives the match state directly through SetMatchState and checks what each change sets off: the
 * current step, the popups, the stored stage record, the music and the analytics events. The
 * fixture loads a stage of twelve moves and then empties the popup and event logs, so a test sees
 * only what its own state changes add. The remaining tests cover the hand-over from the goal popup
 * to play and the statics that a stage start must reset.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/save/GameData.h"
#include "core/sound/SoundManager.h"
#include "board/items/Item.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"
#include "engine/steps/BaseStep.h"
#include "services/FirebaseManager.h"
#include "support/StageFixture.h"
#include "ui/GameManager.h"
#include "ui/TutorialManager.h"
#include "ui/popups/GameContinuePop.h"
#include "ui/popups/MissionPop.h"
#include "ui/popups/Popup_Manager.h"

namespace {

// Keys the stored record of fails and clears, and reappears padded to five digits in the event
// name.
constexpr int StageNo = 21;

class MatchStates : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        Stage stage = StageFromText(GridWith({}));
        stage.limit_Move = 12;
        // Set before the load, so that the stage starts under the number whose record the tests
        // read.
        Driver().m_StageIndex = StageNo;
        LoadStage(stage);
        // Clears only the history of pushes; the goal popup opened by the stage start stays open,
        // which the closing test relies on.
        popups->PushHistory.clear();
        FirebaseManager::Instance().ClearSentEvents();
    }
    GameContinuePop* Continue() const { return popups->SlotComponent<GameContinuePop>(4); }
    int StoredFails() const { return game->m_GameData->SSD_GetData(StageNo).FailCount; }
    // Runs one whole fail. The reason has to be stored before the state changes, because the
    // change itself picks the popup from it.
    void Fail(FailType reason) {
        missions->m_FailType = reason;
        Driver().SetMatchState(MatchState::GameFail);
        popups->Popup_Pop();  // the player closes the popup
    }
};

}  // namespace

TEST_F(MatchStates, PrepareGameLeavesNoStepUntilPlaying) {
    EXPECT_EQ(Driver().m_MatchState, MatchState::PrepareGame);
    // A loaded stage has no current step until the state becomes Playing, which selects the
    // matching step.
    EXPECT_EQ(Driver().m_Step, nullptr);
    Driver().SetMatchState(MatchState::Playing);
    EXPECT_EQ(Driver().m_StepType, StepType::Matching);
    EXPECT_NE(Driver().m_Step, nullptr);

    // A new stage start drops the step of the stage before.
    LoadStage(GridWith({}));
    EXPECT_EQ(Driver().m_Step, nullptr);
    EXPECT_EQ(Driver().m_MatchState, MatchState::PrepareGame);
}

// The offer goes 0, 1, then 2 and stays at 2 for fails by moves, while a time bomb has its own
// type, 5. The fail count runs on through all reasons, so the bomb takes number 3 and the next
// moves fail is number 4.
TEST_F(MatchStates, MovesFailsOfferContinuesThatGrowWithTheFails) {
    const struct {
        FailType reason;
        int continueType;
        int failCnt;
    } fails[] = {
        {FailType::Limit_Move, 0, 1},
        {FailType::Limit_Move, 1, 2},
        {FailType::TimeBombOver, 5, 3},
        {FailType::Limit_Move, 2, 4},
        {FailType::Limit_Move, 2, 5},
    };
    int n = 0;
    for (const auto& f : fails) {
        Fail(f.reason);
        ++n;
        ASSERT_EQ(popups->PushHistory.size(), static_cast<size_t>(n));
        EXPECT_EQ(popups->PushHistory.back(), 4);
        EXPECT_EQ(Continue()->continueType, f.continueType) << "fail " << n;
        EXPECT_EQ(Continue()->failCnt, f.failCnt) << "fail " << n;
        // The driver's running count and the stored record must rise together with the count shown
        // in the popup.
        EXPECT_EQ(Driver().CountineFail, n);
        EXPECT_EQ(StoredFails(), n);
    }
}

TEST_F(MatchStates, AFailedRecolouringEndsTheStageWithoutAnOffer) {
    Fail(FailType::ShufflingOver);
    EXPECT_EQ(popups->PushHistory, std::vector<int>{14});
    Fail(FailType::None);
    EXPECT_EQ(popups->PushHistory, std::vector<int>{14});  // no popup for no reason
    // Both fails are counted, even the one without a reason that opened no popup.
    EXPECT_EQ(Driver().CountineFail, 2);
    EXPECT_EQ(StoredFails(), 2);
}

TEST_F(MatchStates, ClearOpensTheClearPopupResetsFailsAndReports) {
    SSD record;
    // Starts from four stored fails, so the zero read after the clear shows a reset and not just
    // an untouched record.
    record.FailCount = 4;
    game->m_GameData->SSD_Save(StageNo, record);
    // Without music playing here, the check after the fade would prove nothing.
    ASSERT_TRUE(sound->isBGMPlaying);
    Driver().SetMatchState(MatchState::GameClear);
    EXPECT_EQ(popups->PushHistory, std::vector<int>{16});
    StepSeconds(0.6f);  // the music fades out over 0.5 s
    EXPECT_FALSE(sound->isBGMPlaying);
    EXPECT_EQ(StoredFails(), 0);
    EXPECT_EQ(game->m_GameData->SSD_GetData(StageNo).TotalClearCnt, 1);
    EXPECT_EQ(game->m_GameData->SSD_GetData(StageNo).TotalPlayCnt, 1);
    ASSERT_FALSE(FirebaseManager::Instance().SentEvents().empty());
}

TEST_F(MatchStates, BonusTimeReportsTheMovesLeft) {
    Driver().SetMatchState(MatchState::BonusTime);
    const auto& sent = FirebaseManager::Instance().SentEvents();
    ASSERT_EQ(sent.size(), 1u);
    // The value 12 is the move limit set in SetUp, as no move has been made; stage 21 appears as
    // 00021.
    EXPECT_EQ(sent[0], (AnalyticsEvent{"STAGE", "Stage_00021_move", "", 12, true}));
}

TEST_F(MatchStates, CheatModeClearsTheMustClearSwitchOnEveryChange) {
    game->stage_must_clear = true;
    // The state is PrepareGame already, so the switch is handled on each call, even one that sets
    // the same state again.
    Driver().SetMatchState(MatchState::PrepareGame);
    EXPECT_TRUE(game->stage_must_clear);  // not in cheat mode
    game->isCheatModeOn = true;
    Driver().SetMatchState(MatchState::PrepareGame);
    EXPECT_FALSE(game->stage_must_clear);
}

TEST_F(MatchStates, ClosingTheGoalPopupStartsTheTutorialAndPlay) {
    // The goal popup of the stage is open in slot 6; closing it hands over to the driver.
    auto* tutorial = MakeObject("TutorialManager")->AddComponent<TutorialManager>();
    ASSERT_FALSE(popups->OpenSlots.empty());
    EXPECT_EQ(popups->OpenSlots.back(), 6);
    // The tutorial manager has to exist by now, since closing the popup is what asks it for the
    // stage's tutorial.
    popups->SlotComponent<MissionPop>(6)->Close();
    EXPECT_TRUE(popups->OpenSlots.empty());
    EXPECT_TRUE(tutorial->isStageStartTuto);  // asked for the stage's tutorial
    EXPECT_EQ(Driver().m_MatchState, MatchState::Playing);
    EXPECT_EQ(Driver().m_StepType, StepType::Matching);
}

// Statics outlive a stage. Left alone, Swap_A would still point to a piece of the old board, and
// the two flags would carry a half-finished move into the new one.
TEST_F(MatchStates, StageStartResetsTheStaticsOfTheStageBefore) {
    BaseStep::isItemStep = true;
    Item::Swap_A = Driver().GetBoard(0, 0)->m_Item.Get();
    Item::SwitchStart = true;
    LoadStage(GridWith({}));
    EXPECT_FALSE(BaseStep::isItemStep);
    EXPECT_EQ(Item::Swap_A, nullptr);
    EXPECT_FALSE(Item::SwitchStart);
}
