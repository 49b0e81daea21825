/*
 * Checks what follows when the pause popup closes during a stage: a restart, a plain return to
 * play, the next stage, the world map or a special mission. The fixture starts stage 3, clears its
 * goals popup away and opens the pause popup. A test then sets flags on the game manager, starts
 * one of the closing animations and steps past its end, because the follow-up runs from the end
 * event and not from the call that starts the close.
 */
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "core/save/GameData.h"
#include "engine/MatchManager.h"
#include "platform/store/TextAssets.h"
#include "support/DamagedAssets.h"
#include "support/StageFixture.h"
#include "ui/GameManager.h"
#include "ui/StageItemManager.h"
#include "ui/popups/MissionPop.h"
#include "ui/popups/Parent_Pop.h"
#include "ui/popups/PopupAnimations.h"
#include "ui/popups/Popup_Manager.h"

namespace {
constexpr int PauseSlot = 17;
constexpr int GoalsSlot = 6;

// A stage in play with a closable pause popup: what follows its close is decided by the flags set before it.
class StageClosePaths : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        // The closing calls need these animations on the slot, since their end event is what
        // closes it.
        PopupAnimations::Install(popups->SlotObject(PauseSlot));
        map = MakeObject("StageItemManager")->AddComponent<StageItemManager>();
        Popup_Manager::services = {};
        game->SetGameState(GAMESTATE::ThreeMatch);
        Driver().StartGame(3, 0);
        Step();
        // Starting the stage opens its goals. They are closed and the history is emptied, so a
        // later goals entry can only come from a new start.
        popups->SlotComponent<MissionPop>(GoalsSlot)->Close();
        popups->PushHistory.clear();
        popups->popup_index = PauseSlot;
        popups->Popup_Push();
        StepSeconds(0.3f);
    }
    void TearDown() override {
        Popup_Manager::services = {};
        StageFixture::TearDown();
    }
    Parent_Pop* Closer() const { return popups->SlotComponent<Parent_Pop>(PauseSlot); }
    void EndAnimation() { StepSeconds(PopupAnimations::CloseSeconds + 0.05f); }
    // Looks in the push history and not on the stack, so a popup that has closed again still
    // counts.
    bool Pushed(int slot) const {
        return std::find(popups->PushHistory.begin(), popups->PushHistory.end(), slot) != popups->PushHistory.end();
    }
    StageItemManager* map = nullptr;
};
}  // namespace

TEST_F(StageClosePaths, ARestartCloseStartsTheStageAgain) {
    // This flag is the only difference from the plain replay close below, and the close lowers it
    // again.
    game->m_restatchk = true;
    Closer()->ComeBackGame();
    EndAnimation();
    EXPECT_FALSE(popups->IsOpen(PauseSlot));
    EXPECT_TRUE(Pushed(GoalsSlot));  // the restarted stage shows its goals again
    EXPECT_EQ(Driver().m_StageIndex, 3);
    EXPECT_FALSE(game->m_restatchk);
}

TEST_F(StageClosePaths, APlainReplayCloseOnlyCloses) {
    Closer()->ComeBackGame();
    EndAnimation();
    EXPECT_FALSE(popups->IsOpen(PauseSlot));
    EXPECT_FALSE(Pushed(GoalsSlot));
    EXPECT_EQ(game->GetGameState(), GAMESTATE::ThreeMatch);
}

TEST_F(StageClosePaths, TheMapCloseEndsTheStageOrGoesStraightOn) {
    int nextStages = 0;
    Popup_Manager::services.nextStage = [&] { ++nextStages; };
    map->TotalnowStage = 2;  // the stage in play (3) is the frontier's next
    game->m_playnextdir = true;
    game->newstageclear = true;
    Closer()->MoveToBottom();
    EndAnimation();
    EXPECT_EQ(nextStages, 1);
    EXPECT_FALSE(game->newstageclear);
    EXPECT_EQ(game->GetGameState(), GAMESTATE::ThreeMatch);

    // The second close runs with newstageclear already lowered by the first, so m_playnextdir
    // alone no longer leads to the next stage and the game returns to the map.
    popups->popup_index = PauseSlot;
    popups->Popup_Push();
    StepSeconds(0.3f);
    Closer()->MoveToBottom();
    EndAnimation();
    EXPECT_EQ(nextStages, 1);
    EXPECT_EQ(game->GetGameState(), GAMESTATE::WorldMap);
    EXPECT_FALSE(game->m_playnextdir);
}

TEST_F(StageClosePaths, AReturnToTheAppPausesOnlyAStageInPlay) {
    popups->Init();
    struct Case { MatchState state; bool pause; };
    for (const Case& c : {Case{MatchState::BonusTime, false}, Case{MatchState::GameClear, false},
                          Case{MatchState::GameFail, false}, Case{MatchState::Playing, true}}) {
        popups->Init();
        Driver().m_MatchState = c.state;
        popups->OnResumePauseChk();
        EXPECT_EQ(popups->IsOpen(PauseSlot), c.pause) << static_cast<int>(c.state);
    }
    // The match state is still Playing from the last case, so only the tutorial can hold the pause
    // popup back.
    popups->Init();
    Popup_Manager::services.tutorialPlaying = [] { return true; };
    popups->OnResumePauseChk();
    EXPECT_FALSE(popups->IsOpen(PauseSlot));
}

TEST_F(StageClosePaths, TheSpecialMissionPlaysTheStageOfTheMapsPart) {
    // The mission's stages are numbered from 10001 by level and part: level 1 of the third part is 10022.
    std::ifstream packaged(platform::TextAssets::PathOf("Data/Stage/3"));
    std::stringstream text;
    text << packaged.rdbuf();
    // Stage 3's text stands under the mission stage's name in a separate asset root, so the start
    // finds a valid stage to load.
    const DamagedAssets assets("Data/Stage/10022.txt", text.str());
    const std::string previousRoot = platform::TextAssets::Root();
    platform::TextAssets::SetRoot(assets.root().string());
    game->m_GameData->NowMissionLevel = 1;
    // The two part fields differ on purpose: the expected 10022 is reached only if the number is
    // built from CurrentPart and not from nowPart.
    map->CurrentPart = 2;
    map->nowPart = 0;  // the stage left was one of the first part
    game->m_specialmissionchk = game->m_specialmissionstart = true;
    Closer()->ComeBackGame();
    EndAnimation();
    // The asset root is shared by the whole process, so it is put back before the checks.
    platform::TextAssets::SetRoot(previousRoot);
    EXPECT_EQ(Driver().m_StageIndex, 10022);
    EXPECT_EQ(game->GetGameState(), GAMESTATE::ThreeMatch);
}
