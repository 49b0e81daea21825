/*
 * Checks when adverts may appear: the timers that arm the two display flags, the interstitial at a
 * stage's end, the choice made on a return to the app, and the offer to remove adverts. The tests
 * set manager fields and service callbacks, then read flags or a counter raised by the
 * interstitial callback. A shown interstitial uses up its arming, so a whole wait must be stepped
 * before another is expected.
 */
#include "PopupFixture.h"

// Both timers arm after 120 s, or 5 s once the reward-point client is up.
TEST_F(PopupFixture, PacingTimersArmAfterTheirWait) {
    for (bool rewardPoints : {false, true}) {
        Popup_Manager::services.rewardPointReady = [rewardPoints] { return rewardPoints; };
        const float wait = rewardPoints ? GameManager::AddWaitRewardPointSeconds : GameManager::AddWaitSeconds;
        // The second round starts with m_add_displaychk still true from the first, so the false
        // check below also needs ResumeAdsTimechk to lower it.
        gm->m_gameresult_add_displaychk = false;
        gm->GameResultAddChk();
        gm->ResumeAdsTimechk();
        StepSeconds(wait - 0.1f);
        EXPECT_FALSE(gm->m_gameresult_add_displaychk);
        EXPECT_FALSE(gm->m_add_displaychk);
        StepSeconds(0.2f);
        EXPECT_TRUE(gm->m_gameresult_add_displaychk);
        EXPECT_TRUE(gm->m_add_displaychk);
    }
}

TEST_F(PopupFixture, StageEndShowsAnInterstitialAtMostOncePerWait) {
    int shown = 0;
    Popup_Manager::services.showInterstitial = [&] { ++shown; };
    map->TotalnowStage = 10;
    gm->m_gameresult_add_displaychk = true;
    EXPECT_TRUE(pm->addisplaychk());
    pm->adddisplaysetting();
    pm->adddisplaysetting();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(gm->m_fulladdisplaycnt, 1);
    // Only time passes here, so the second interstitial depends on the first one having restarted
    // the timer.
    StepSeconds(GameManager::AddWaitSeconds + 0.1f);
    pm->adddisplaysetting();
    EXPECT_EQ(shown, 2);
    gm->m_GameData->AdsFreeChk = true;
    // A full wait passes first, so the refusal comes from AdsFreeChk and not from a running timer.
    StepSeconds(GameManager::AddWaitSeconds + 0.1f);
    EXPECT_FALSE(pm->addisplaychk());
    pm->adddisplaysetting();
    EXPECT_EQ(shown, 2);
}

// A return to the app: the first matching rule wins.
TEST_F(PopupFixture, OnResumePauseChkTakesTheFirstMatchingRule) {
    int shown = 0;
    Popup_Manager::services.showInterstitial = [&] { ++shown; };
    map->TotalnowStage = 12;
    struct Case { bool freeMove, rate; GAMESTATE state; bool popupOpen; int interstitials; bool pause; };
    const Case cases[] = {
        {true, true, GAMESTATE::WorldMap, false, 0, false},     // a rewarded advert: only the timer restarts
        {false, true, GAMESTATE::ThreeMatch, false, 0, false},  // back from the store page
        {false, false, GAMESTATE::WorldMap, false, 1, false},   // the map: an interstitial
        {false, false, GAMESTATE::WorldMap, true, 0, false},    // ... not over a popup
        {false, false, GAMESTATE::ThreeMatch, false, 0, true},  // a stage: the pause popup
        {false, false, GAMESTATE::ThreeMatch, true, 0, false},  // ... not over a popup
    };
    for (const Case& c : cases) {
        pm->Init();
        shown = 0;
        gm->freemovechk = c.freeMove;
        gm->m_ratechk = c.rate;
        // Armed in every case, so that the rule and not the timer decides about the interstitial.
        gm->m_add_displaychk = true;
        gm->OnResumechk = false;
        gm->SetGameState(c.state);
        if (c.popupOpen) Push(1);
        pm->OnResumePauseChk();
        EXPECT_EQ(shown, c.interstitials);
        EXPECT_EQ(pm->IsOpen(Popup_Manager::SlotPause), c.pause);
        EXPECT_EQ(gm->OnResumechk, c.pause);
        EXPECT_FALSE(gm->freemovechk);
        if (c.freeMove || c.rate) {
            EXPECT_FALSE(gm->m_add_displaychk);
        }
    }
}

TEST_F(PopupFixture, TheRemoveAdvertsOfferFollowsTheInterstitialCount) {
    map->TotalnowStage = 10;
    gm->m_addfreedisplaychk = true;
    struct Case { int interstitials; int offersShown; bool offered; };
    // The offer comes at 2 and 4 interstitials but not at 3; with 7 offers shown it still comes,
    // with 8 it does not.
    for (const Case& c : {Case{2, 7, true}, Case{4, 0, true}, Case{3, 0, false}, Case{2, 8, false}}) {
        pm->addfree_popupchk = false;
        gm->m_fulladdisplaycnt = c.interstitials;
        gm->m_GameData->AdsFreeDisplayCnt = c.offersShown;
        pm->AddFreePopSetting();
        EXPECT_EQ(pm->addfree_popupchk, c.offered) << c.interstitials << " shown, " << c.offersShown << " offers";
    }
}
