#include <vector>

#include "PopupFixture.h"
#include "economy/rewards/DailyRewardPop.h"
#include "platform/widgets/UIPanel.h"
#include "ui/popups/Banner_Pop.h"
#include "ui/popups/Parent_Pop.h"

// A parents popup shows after 0.2 s, a child popup one frame later; a slot that keeps the kind follows the push
// before it. The slot is on the stack from the push on, and the input gate is shut until the popup shows.
TEST_F(PopupFixture, PushShowsAfterTheSlotsDelay) {
    struct Case { int before; int slot; int framesToShow; };
    const Case cases[] = {{-1, 1, 12}, {-1, 5, 1}, {1, 25, 12}, {5, 25, 1}};
    for (const Case& c : cases) {
        pm->Init();
        if (c.before >= 0) Open(c.before);
        Push(c.slot);
        EXPECT_EQ(pm->Top(), c.slot);
        EXPECT_FALSE(gm->m_isTouch);
        int frames = 0;
        while (!Shown(c.slot) && frames < 60) Step(), ++frames;
        EXPECT_EQ(frames, c.framesToShow) << "slot " << c.slot << " after " << c.before;
        EXPECT_TRUE(gm->m_isTouch);
    }
}

TEST_F(PopupFixture, TheSameSlotTwiceOpensOnceUntilAPop) {
    Push(4);
    Push(4);
    Step(2);
    EXPECT_EQ(pm->popup_stack, std::vector<int>{4});
    pm->Popup_Pop(-1);
    Push(4);
    EXPECT_EQ(pm->popup_stack, std::vector<int>{4});
    // A popup closed before it showed stays hidden.
    pm->Popup_Pop(-1);
    Step(2);
    EXPECT_FALSE(Shown(4));
}

TEST_F(PopupFixture, TheDimmerSitsOneDepthUnderTheTopAtEveryHeight) {
    EXPECT_FALSE(DimmerShown());
    const int depth1 = pm->SlotObject(1)->GetComponent<platform::UIPanel>()->depth();
    const int depth32 = pm->SlotObject(32)->GetComponent<platform::UIPanel>()->depth();
    const int depth33 = pm->SlotObject(33)->GetComponent<platform::UIPanel>()->depth();
    ASSERT_LT(depth1, depth32);
    ASSERT_LT(depth32, depth33);
    Open(1);
    EXPECT_EQ(DimmerDepth(), depth1 - 1);
    Open(32);
    EXPECT_EQ(DimmerDepth(), depth32 - 1);
    Open(33);
    EXPECT_EQ(DimmerDepth(), depth33 - 1);
    EXPECT_TRUE(DimmerShown());
    pm->Popup_Pop(-1);
    EXPECT_EQ(DimmerDepth(), depth32 - 1);
    pm->Popup_Pop(-1);
    EXPECT_EQ(DimmerDepth(), depth1 - 1);
    pm->Popup_Pop(-1);
    EXPECT_FALSE(DimmerShown());
    // The truck tutorial keeps the dimmer hidden.
    gm->SetGameState(GAMESTATE::ThreeMatch);
    Push(29);
    EXPECT_FALSE(DimmerShown());
}

TEST_F(PopupFixture, AnEmptyStackPopAsksToQuitOutsideAStageOnly) {
    gm->SetGameState(GAMESTATE::ThreeMatch);
    pm->Popup_Pop(-1);
    EXPECT_TRUE(pm->popup_stack.empty());
    gm->SetGameState(GAMESTATE::WorldMap);
    pm->Popup_Pop(-1);
    EXPECT_EQ(pm->popup_stack, std::vector<int>{Popup_Manager::SlotQuit});
}

// The back key on each kind of popup, and on an empty stack in each screen.
TEST_F(PopupFixture, BackKeyClosesTheTopPopupByItsKind) {
    gm->SetGameState(GAMESTATE::WorldMap);
    struct Case { int slot; bool closesAtOnce; bool closesAfterAnimation; };
    const Case cases[] = {
        {1, false, true},    // options: parent close
        {5, false, true},    // how to play: child close
        {11, false, true},   // gateway: child close
        {33, false, true},   // notice: its exit
        {42, true, true},    // one-button message: closed at once
        {43, true, true},    // two-button message: closed at once
        {3, false, false},   // a scene slot without a back handler
    };
    for (const Case& c : cases) {
        pm->Init();
        Open(c.slot);
        Back();
        EXPECT_EQ(!pm->IsOpen(c.slot), c.closesAtOnce) << "slot " << c.slot;
        FinishClose();
        EXPECT_EQ(!pm->IsOpen(c.slot), c.closesAfterAnimation) << "slot " << c.slot;
        EXPECT_EQ(Shown(c.slot), !c.closesAfterAnimation) << "slot " << c.slot;
    }
    pm->Init();
    Back();
    EXPECT_EQ(pm->popup_stack, std::vector<int>{Popup_Manager::SlotQuit});
    for (GAMESTATE s : {GAMESTATE::Main, GAMESTATE::ThreeMatch}) {
        pm->Init();
        gm->SetGameState(s);
        Back();
        EXPECT_TRUE(pm->popup_stack.empty());
    }
    // While a popup is on its way in, the back key waits.
    gm->SetGameState(GAMESTATE::WorldMap);
    pm->Init();
    Push(1);
    Back();
    EXPECT_EQ(pm->popup_stack, std::vector<int>{1});
}

// The shop's flag routes granted gold into the shop's count-up; once the shop is closed it must be down even when a
// popup opened over the shop was requested last, or the world map's count-up never runs and its input stays locked.
TEST_F(PopupFixture, TheShopClosedUnderANoticeNoLongerCountsItsGold) {
    gm->SetGameState(GAMESTATE::WorldMap);
    pm->shoppopchk = true;
    Open(Popup_Manager::SlotShop);
    Open(Popup_Manager::SlotNotice);
    pm->Popup_Pop(-1);
    EXPECT_TRUE(pm->shoppopchk) << "the shop is still open under the closed notice";
    pm->Popup_Pop(-1);
    EXPECT_EQ(pm->popup_index, Popup_Manager::SlotNotice) << "the notice was the last slot requested";
    EXPECT_FALSE(pm->shoppopchk);
}

TEST_F(PopupFixture, EndOfAnimationEventsCloseTheRightSlot) {
    gm->SetGameState(GAMESTATE::WorldMap);
    Open(1);
    Open(32);
    // A banner closes the slot it was given while the top is popped.
    platform::GameObject* banner = MakeObject("Banner");
    PopupAnimations::Install(banner, true);
    banner->GetComponent<Banner_Pop>()->MoveToBottom(1);
    FinishClose();
    EXPECT_EQ(pm->popup_stack, std::vector<int>{1});
    EXPECT_FALSE(Shown(1));
    EXPECT_TRUE(Shown(32));
    // The replay close of the top popup ends in one pop.
    pm->Init();
    Open(1);
    Open(38);
    Pop<Parent_Pop>(38)->ComeBackGame();
    FinishClose();
    EXPECT_EQ(pm->popup_stack, std::vector<int>{1});
    FinishClose();
    EXPECT_EQ(pm->popup_stack, std::vector<int>{1});
}

TEST_F(PopupFixture, PostCloseActionsFollowTheLastRequestedSlot) {
    gm->SetGameState(GAMESTATE::WorldMap);
    int stageStarts = 0, goldAdded = 0, dailyMoves = 0, worldStarts = 0;
    Popup_Manager::services.stageStartSetting = [&] { ++stageStarts; };
    Popup_Manager::services.addMapGold = [&](int g) { goldAdded += g; };
    Popup_Manager::services.dailySetting = [&] { ++dailyMoves; };
    Popup_Manager::services.worldmapStart = [&] { ++worldStarts; };

    pm->shoppopchk = true;
    Open(2);
    pm->Popup_Pop(-1);
    EXPECT_FALSE(pm->shoppopchk);

    gm->newstageclear = true;
    pm->addfree_popupchk = true;
    Open(7);
    pm->Popup_Pop(-1);
    EXPECT_FALSE(pm->addfree_popupchk);
    gm->m_ratepopchk = true;
    Open(8);
    pm->Popup_Pop(-1);
    EXPECT_FALSE(gm->m_ratepopchk);
    EXPECT_EQ(stageStarts, 2);

    gm->m_coupongoldechk = true;
    gm->m_coupongold = 300;
    Open(1);
    pm->Popup_Pop(-1);
    EXPECT_EQ(goldAdded, 300);
    EXPECT_FALSE(gm->m_coupongoldechk);

    Pop<DailyRewardPop>(0)->DailyRewardcnt = 50;
    Open(0);
    pm->Popup_Pop(-1);
    EXPECT_EQ(goldAdded, 350);
    EXPECT_EQ(dailyMoves, 1);
    // Closed at once behind a tutorial: nothing is granted and the date stays.
    Popup_Manager::services.tutorialShown = [] { return true; };
    Open(0);
    EXPECT_FALSE(pm->IsOpen(0));
    EXPECT_EQ(goldAdded, 350);
    EXPECT_EQ(dailyMoves, 1);
    Popup_Manager::services.tutorialShown = nullptr;

    Open(9);
    pm->Popup_Pop(-1);
    EXPECT_FALSE(gm->m_isTouch);
    gm->m_isTouch = true;

    map->TotalnowStage = 29;
    Open(33);
    pm->Popup_Pop(-1);
    EXPECT_TRUE(gm->m_specialPopchk);
    EXPECT_TRUE(SecurityPlayerPrefs::GetBool("SpecialPopchk"));
    Open(33);
    pm->Popup_Pop(-1);
    EXPECT_EQ(worldStarts, 1);
}

TEST_F(PopupFixture, APendingPurchaseLetsOnlyItsNoticeOpen) {
    Popup_Manager::services.pendingPurchase = [] { return true; };
    Push(1);
    EXPECT_TRUE(pm->popup_stack.empty());
    Push(60);
    EXPECT_EQ(pm->popup_stack, std::vector<int>{60});
    EXPECT_EQ(pm->m_popuptype, PopUpType::parents);
}
