/*
 * Plays through the popups around a stage: goals, pause, continue offer, game over, quit, booster
 * purchase, clear sequence and mission reward. Most tests put a stage in play, set the gold, level
 * or advert outcome that decides the case, open the popup and call its click handler. They then
 * compare the save data in memory, and often the stored preferences, with what the click should
 * have charged or granted. Some effects come at the click and others only when the closing
 * animation ends, so the place of FinishClose among the checks matters.
 */
#include <algorithm>
#include <string>

#include "core/sound/SoundManager.h"
#include "economy/time/TimeManager.h"
#include "engine/MissionManager.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/popups/GameContinuePop.h"
#include "ui/popups/GameOverPop.h"
#include "ui/popups/GameQuitPop.h"
#include "ui/popups/ItemBuyPop.h"
#include "ui/popups/MissionMenu.h"
#include "ui/popups/MissionPop.h"
#include "ui/popups/MissionRewardPop.h"
#include "ui/popups/PausePop.h"
#include "ui/popups/SpecialMissionPop.h"
#include "ui/popups/StageClearPop.h"
#include "ui/result/StageFlowFixture.h"

namespace {
using Offer = GameContinuePop::Offer;
using Outcome = LocalAdProvider::Outcome;

class StageFlowPopups : public StageFlowFixture {
protected:
    // A stage in play whose goals cannot be met, with a move limit.
    void PlayStage(int number, int moves = 10) {
        // The goal of 99 red pieces keeps the stage from being cleared while a popup is under
        // test.
        Stage stage = StageFromText(GridWith({}));
        stage.limit_Move = moves;
        stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 99}};
        game->SetGameState(GAMESTATE::ThreeMatch);
        LoadStage(stage);
        // The stage comes from text and not from a numbered file, so its number is set by hand.
        // The map counts from zero: stage 21 is nowplaystage 20.
        driver->m_StageIndex = number;
        map->nowplaystage = number - 1;
        StepSeconds(0.5f);
        // The goals popup may have opened with the stage; it is taken off the stack so that the
        // popup under test opens on an empty one.
        if (popups->IsOpen(6)) popups->Popup_Pop();
        Step();
    }
    GameContinuePop* Continue() const { return Pop<GameContinuePop>(GameContinuePop::Slot); }
    // Both fields are set before the popup opens because the offer and its price are chosen from
    // them on opening: at stage 21 a failCnt of 2 gives 1200 gold.
    void OpenContinue(int failCnt, int continueType = 0) {
        Continue()->failCnt = failCnt;
        Continue()->continueType = continueType;
        Open(GameContinuePop::Slot);
    }
    bool Pushed(int slot) const {
        return std::find(popups->PushHistory.begin(), popups->PushHistory.end(), slot) != popups->PushHistory.end();
    }
    // Gives -1 when no stage data is loaded, so that this cannot pass for a stage with 0 moves
    // left.
    int Moves() const { return missions->CSD ? missions->CSD->limit_Move : -1; }
};
}  // namespace

TEST_F(StageFlowPopups, TheContinueOfferAndItsPriceFollowTheStageAndTheFails) {
    struct Case {
        int stage, fails;
        bool ready;
        Offer offer;
        int price;
    };
    // Stage 20 is the last free one, however many fails there are. From stage 21 an advert is
    // offered only on the first fail and only when one is ready. The price climbs from 900 to 1200
    // to 1800 and stays there from the third fail on.
    const Case cases[] = {
        {1, 1, true, Offer::Free, 0},    {20, 3, false, Offer::Free, 0},  {21, 1, true, Offer::Advert, 900},
        {21, 1, false, Offer::Gold, 900}, {21, 2, true, Offer::Gold, 1200}, {21, 3, true, Offer::Gold, 1800},
        {21, 4, true, Offer::Gold, 1800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + " fail " + std::to_string(c.fails));
        EXPECT_EQ(GameContinuePop::OfferFor(c.stage, c.fails, c.ready), c.offer);
        EXPECT_EQ(GameContinuePop::PriceFor(c.stage, c.fails), c.price);
    }
    // The open popup shows the chosen offer alone, with the price.
    PlayStage(21);
    LocalAdProvider::Configure({.rewardReady = false});
    OpenContinue(2);
    EXPECT_TRUE(Visible(Continue()->continueGold));
    EXPECT_FALSE(Visible(Continue()->continueAds));
    EXPECT_FALSE(Visible(Continue()->continueFree));
    EXPECT_EQ(Text(Continue()->continueGold_Price), "1200");
}

// Continuing by gold charges the price and adds the moves; one gold short opens the shop and keeps the offer.
TEST_F(StageFlowPopups, ContinuingByGoldChargesOnceOrOpensTheShop) {
    // With a limit of 0 moves, the count read after continuing is exactly what was granted: 0 + 5
    // = 5.
    PlayStage(25, 0);
    data().MyGold = 899;
    OpenContinue(1);
    LocalAdProvider::Configure({.rewardReady = false});
    // A first fail can be offered as an advert, so once adverts are made unready the popup must
    // choose again, and the click then goes the gold way.
    Continue()->Init();
    Continue()->Click_Continue();
    StepSeconds(0.4f);
    EXPECT_TRUE(Pushed(2));
    EXPECT_EQ(data().MyGold, 899);
    EXPECT_TRUE(Shown(GameContinuePop::Slot));
    popups->Popup_Pop();  // the shop
    Step();
    // Exactly the price is enough, which leaves 0 gold in memory and in the store.
    data().MyGold = 900;
    Continue()->Click_Continue();
    FinishClose();
    EXPECT_EQ(data().MyGold, 0);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold"), 0);
    EXPECT_FALSE(Shown(GameContinuePop::Slot));
    EXPECT_EQ(Moves(), 5);
}

// The advert continue: granted, the stage goes on for free; failed or declined, the offer stays open for gold or the
// end, nothing is charged and the free continue is forgotten.
TEST_F(StageFlowPopups, ContinuingByAdvertGrantsOrLeavesTheOfferOpen) {
    for (Outcome outcome : {Outcome::Grant, Outcome::Fail, Outcome::Decline}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        PlayStage(30, 0);
        // More than the price of 900, so a wrong charge would show as a changed balance instead of
        // being stopped for lack of gold.
        data().MyGold = 5000;
        LocalAdProvider::Configure({.rewardReady = true, .rewardOutcome = outcome});
        OpenContinue(1);
        ASSERT_TRUE(Visible(Continue()->continueAds));
        Continue()->Click_Continue();
        // The flag is up while the advert's result is pending. The two steps below let the result
        // arrive, and each outcome must lower it.
        EXPECT_TRUE(game->gamecontinuefree);
        Step(2);
        FinishClose();
        EXPECT_FALSE(game->gamecontinuefree);
        EXPECT_EQ(data().MyGold, 5000);
        if (outcome == Outcome::Grant) {
            EXPECT_FALSE(Shown(GameContinuePop::Slot));
            EXPECT_EQ(Moves(), 5);
        } else {
            EXPECT_TRUE(Shown(GameContinuePop::Slot));
            EXPECT_EQ(Moves(), 0);
        }
        // After a failed or declined advert the offer is still open, so the stack is cleared
        // before the next outcome.
        popups->Init();
        Step();
    }
}

TEST_F(StageFlowPopups, EarlyStagesContinueForFreeAndGivingUpEndsTheStage) {
    PlayStage(20, 0);
    data().MyGold = 50;
    // Even a fourth fail is free at stage 20, and the 50 gold stays untouched.
    OpenContinue(4);
    EXPECT_TRUE(Visible(Continue()->continueFree));
    Continue()->Click_Continue();
    FinishClose();
    EXPECT_EQ(Moves(), 5);
    EXPECT_EQ(data().MyGold, 50);

    OpenContinue(2);
    Continue()->BackButtonClick();
    FinishClose();
    EXPECT_FALSE(Shown(GameContinuePop::Slot));
    EXPECT_NE(game->GetGameState(), GAMESTATE::ThreeMatch);
}

// A replay from the pause menu with five moves or fewer left counts as a fail of the stage.
TEST_F(StageFlowPopups, PauseReplayCountsAFailWhenFewMovesAreLeft) {
    for (const auto& [moves, fails] : {std::pair{5, 1}, std::pair{6, 0}}) {
        SCOPED_TRACE(moves);
        // A fresh record for stage 8 in each round keeps the fail counted with 5 moves from adding
        // to the round with 6.
        data().SSD_Save(8, SSD{});
        PlayStage(8, moves);
        Open(PausePop::Slot);
        Pop<PausePop>(PausePop::Slot)->moveToGameinfo();
        // The fail is already counted at the click, before the closing animation has run.
        EXPECT_EQ(data().SSD_GetData(8).FailCount, fails);
        FinishClose();
        EXPECT_FALSE(Shown(PausePop::Slot));
        EXPECT_TRUE(Pushed(6)) << "the stage starts again with its goals";
        popups->Init();
        popups->PushHistory.clear();
    }
}

TEST_F(StageFlowPopups, PauseSwitchesStoreTheSoundAndMusic) {
    PlayStage(8);
    data().Effect_Snd = data().Bg_Snd = true;
    Open(PausePop::Slot);
    PausePop* pause = Pop<PausePop>(PausePop::Slot);
    pause->EffectSoundSetting();
    pause->BGSoundSetting();
    EXPECT_FALSE(sound->isEffect);
    EXPECT_FALSE(sound->isBGM);
    // The default given here is the opposite of the expected value, so a setting that was never
    // stored fails the check.
    EXPECT_FALSE(SecurityPlayerPrefs::GetBool("isEffect", true));
    EXPECT_FALSE(SecurityPlayerPrefs::GetBool("isBGM", true));
    EXPECT_TRUE(Visible(pause->effect_off));
    EXPECT_TRUE(Visible(pause->bgsound_off));
    pause->EffectSoundSetting();
    EXPECT_TRUE(SecurityPlayerPrefs::GetBool("isEffect", false));
    EXPECT_FALSE(Visible(pause->effect_off));
    // Resuming takes effect through the close, so the flag is read after the animation and the
    // stage must still be in play.
    pause->resumeClick();
    FinishClose();
    EXPECT_TRUE(game->resumechk);
    EXPECT_EQ(game->GetGameState(), GAMESTATE::ThreeMatch);
}

TEST_F(StageFlowPopups, GameOverLeavesForTheMapOrReplays) {
    PlayStage(8);
    // Raised beforehand so that the check below proves the exit lowers it; otherwise it could have
    // been false all along.
    map->nextplaychk = true;
    Open(GameOverPop::Slot);
    EXPECT_EQ(Text(Pop<GameOverPop>(GameOverPop::Slot)->title), "8 Stage");
    Pop<GameOverPop>(GameOverPop::Slot)->GameoverExit();
    // Both flags change at the click, while the popup is still on its way out.
    EXPECT_TRUE(game->playquitchk);
    EXPECT_FALSE(map->nextplaychk);
    FinishClose();
    EXPECT_FALSE(Shown(GameOverPop::Slot));
}

TEST_F(StageFlowPopups, TheQuitPopupShowsThePlainPanelWithoutAdverts) {
    // The second round also shows that the popup can be opened again after KeepPlay and then hides
    // the plain panel.
    for (bool adsFree : {true, false}) {
        data().AdsFreeChk = adsFree;
        Open(GameQuitPop::Slot);
        EXPECT_EQ(Visible(Pop<GameQuitPop>(GameQuitPop::Slot)->bgObject), adsFree);
        Pop<GameQuitPop>(GameQuitPop::Slot)->KeepPlay();
        FinishClose();
        EXPECT_FALSE(Shown(GameQuitPop::Slot));
    }
}

// Three boosters for gold, one for an advert; short of gold the shop opens.
TEST_F(StageFlowPopups, BoostersBoughtForGoldAddThreeAndByAdvertOne) {
    PlayStage(8);
    ItemBuyPop* buy = Pop<ItemBuyPop>(ItemBuyPop::Slot);
    // The kind is chosen before the popup opens, because the price and the highlighted effect
    // follow from it.
    buy->itemkind = 1;
    // One gold short of the price: the shop is requested and no booster is added.
    data().MyGold = 1199;
    Open(ItemBuyPop::Slot);
    EXPECT_EQ(buy->itemprice, 1200);
    EXPECT_TRUE(Visible(buy->itemeffectlist[1]));
    buy->itembuy();
    StepSeconds(0.4f);
    EXPECT_TRUE(Pushed(2));
    EXPECT_EQ(data().MyItemCnt[1], 0);
    popups->Popup_Pop();
    data().MyGold = 1200;
    buy->itembuy();
    EXPECT_EQ(data().MyItemCnt[1], 3);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyItem1"), 3);
    EXPECT_EQ(data().MyGold, 0);
    FinishClose();
    // The purchase closed the popup, so it is opened again for the advert, which brings the count
    // from 3 to 4.
    Open(ItemBuyPop::Slot);
    LocalAdProvider::Configure({.rewardReady = true, .rewardOutcome = Outcome::Grant});
    buy->OnClickAdReward();
    Step(2);
    EXPECT_EQ(data().MyItemCnt[1], 4);
}

// The clear sequence closes itself and opens the result, or in the special-mission chain its next popup.
TEST_F(StageFlowPopups, TheClearSequenceLeadsToTheResultOrTheMissionChain) {
    struct Case {
        bool special;
        int level, next;
    };
    // An ordinary clear leads to slot 18. In the mission chain the level goes up by one first: 0
    // becomes 1 and leads to slot 26, while 4 becomes 5 and leads to slot 27, the end of the
    // chain.
    for (const Case c : {Case{false, 0, 18}, Case{true, 0, 26}, Case{true, 4, 27}}) {
        SCOPED_TRACE(c.next);
        Played(8, 10);
        game->m_specialmissionchk = c.special;
        data().NowMissionLevel = c.level;
        Open(StageClearPop::Slot);
        EXPECT_TRUE(Shown(StageClearPop::Slot));
        // Covers the sequence's own closing time, the delay of the popup that follows and a small
        // margin, without a click from the test.
        StepSeconds(StageClearPop::CloseAt + Popup_Manager::ParentsDelay + 0.2f);
        EXPECT_FALSE(Shown(StageClearPop::Slot));
        EXPECT_TRUE(Shown(c.next));
        if (c.special) {
            EXPECT_EQ(data().NowMissionLevel, c.level + 1);
            EXPECT_EQ(SecurityPlayerPrefs::GetInt("nowmissionlevel"), c.level + 1);
            EXPECT_FALSE(game->m_specialmissionchk);
        }
        popups->Init();
        Step();
    }
}

// The chain's reward is paid once: collecting resets the level in memory as well as in the store, and ends the
// running mission period.
TEST_F(StageFlowPopups, TheMissionRewardIsPaidOnce) {
    // Level 5 is what the chain reaches after its last clear, as in the case above that goes from
    // 4 to 5.
    data().NowMissionLevel = 5;
    // Any value other than 0 will do, so that the reset at the end can be seen.
    TimeManager::Instance()->m_missionremaintime = 123456789;
    data().MyGold = 0;
    Open(MissionRewardPop::Slot);
    MissionRewardPop* reward = Pop<MissionRewardPop>(MissionRewardPop::Slot);
    EXPECT_GT(reward->rewardgold, 0);
    EXPECT_EQ(reward->List_Item.size(), 2u);
    reward->RewardClick();
    FinishClose();
    EXPECT_EQ(data().MyGold, reward->rewardgold);
    EXPECT_EQ(data().NowMissionLevel, 0);
    // The default of -1 tells a stored 0 from a level that was never written.
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("nowmissionlevel", -1), 0);
    EXPECT_EQ(TimeManager::Instance()->m_missionremaintime, 0);
    // Only the sum over the kinds is checked, so the test does not depend on which two boosters
    // the reward holds.
    int boosters = 0;
    for (int n : data().MyItemCnt) boosters += n;
    EXPECT_EQ(boosters, 2);
}

// The goal banner shows the row of the stage's goal count (the fourth for more than four goals); its extra-moves
// advert adds three moves, and its falling close lets the stage begin.
TEST_F(StageFlowPopups, TheGoalBannerShowsItsRowOffersMovesAndStartsThePlay) {
    Stage stage = StageFromText(GridWith({}));
    stage.limit_Move = 10;
    // Six goals with the counts 11 to 16. They use the fourth row, index 3, which has four places
    // and so shows 11 to 14.
    for (int k = 1; k <= 6; ++k) stage.missionInfo.push_back({MissionType::OrderN, static_cast<MissionKind>(k), 10 + k});
    game->SetGameState(GAMESTATE::ThreeMatch);
    LoadStage(stage);
    StepSeconds(0.3f);
    ASSERT_TRUE(Shown(MissionPop::Slot));
    MissionPop* banner = Pop<MissionPop>(MissionPop::Slot);
    for (int r = 0; r < MissionPop::MenuRows; ++r) EXPECT_EQ(Visible(banner->missionmenu[static_cast<size_t>(r)]->gameObject()), r == 3);
    const MissionMenu* row = banner->missionmenu[3];
    ASSERT_EQ(row->miconlist.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Text(row->miconlist[static_cast<size_t>(i)].count), std::to_string(11 + i));

    LocalAdProvider::Configure({.rewardReady = true, .rewardOutcome = Outcome::Grant});
    screen->gameObject()->SetActive(true);  // the moves count up on the stage screen
    banner->Click_MoveAdd_AD();
    // Long enough for the advert's result and for the shown number to count up from 10 to 13. The
    // screen's number and the stage's own limit are checked apart because they are separate
    // values.
    StepSeconds(3.f);
    EXPECT_EQ(screen->ShownMoves, 13);
    EXPECT_TRUE(screen->gameObject()->activeInHierarchy());
    // The advert button disappears once its moves are granted.
    EXPECT_FALSE(Visible(banner->_AdObj));
    EXPECT_EQ(Moves(), 13);

    banner->Click_MissionPop();
    EXPECT_TRUE(Shown(MissionPop::Slot)) << "it falls first";
    FinishClose();
    EXPECT_FALSE(Shown(MissionPop::Slot));
    // Play begins only after the fall has ended, so the state is read after FinishClose.
    EXPECT_EQ(driver->m_MatchState, MatchState::Playing);
}
