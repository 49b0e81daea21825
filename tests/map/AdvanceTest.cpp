#include <gtest/gtest.h>

#include <algorithm>

#include "MapFixture.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "engine/MatchManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/widgets/UILabel.h"
#include "ui/GameManager.h"
#include "ui/StageItemManager.h"
#include "ui/map/MotionPath.h"
#include "ui/map/StageItem.h"
#include "ui/map/WorldMapUI.h"
#include "ui/popups/Popup_Manager.h"

namespace {

constexpr int GoldGiftSlot = 9;

// The world map after the result of a frontier stage: the stage was started from its node (nextplaychk), the
// result set newstageclear and the stars; the map's entry plays the advance.
class Advance : public MapFixture {
protected:
    void ClearFrontier(int part, int stage, int stars, bool backKey = false) {
        StartAt(part, stage);
        map->nextplaychk = true;
        map->rewardstar = stars;
        map->playExitchk = backKey;
        game->newstageclear = true;
        game->m_GameData->MyGold = 1000;
        EnterMap();
    }
    // Steps until pred holds; records whether touch was blocked on every frame before it.
    bool BlockedUntil(const std::function<bool()>& pred, int maxFrames = 300) {
        bool blocked = true;
        const bool reached = StepUntil([&] {
            if (pred()) return true;
            blocked = blocked && !game->m_isTouch;
            return false;
        }, maxFrames);
        return reached && blocked;
    }
    bool InStage(int stage) {
        return StepUntil([&] { return Driver().m_CSD && Driver().m_StageIndex == stage; }, 90);
    }
    std::string Icon(int n) const { return Node(n)->BG->sprite(); }
    int StarsShown(int n) const {
        int k = 0;
        for (const auto& s : Node(n)->star) k += s->gameObject()->activeSelf();
        return k;
    }
};

TEST_F(Advance, AFrontierClearWithAGoldBoxLightsStarsPaysTheBoxDrivesOnAndStartsTheNextStage) {
    ClearFrontier(0, 1, 2);  // stage 2 carries a box
    StageItem* node = Node(1);
    // The stars light one by one with touch blocked; then the box opens.
    EXPECT_TRUE(BlockedUntil([&] { return StarsShown(1) == 2; }));
    EXPECT_TRUE(BlockedUntil([&] { return !node->cgoldbox->activeSelf(); }));
    EXPECT_TRUE(map->goldboxchk);
    EXPECT_EQ(map->Gold, GoldBoxGold);
    // The open box holds touch a second, then the gold gift opens.
    EXPECT_TRUE(BlockedUntil([&] { return popups->IsOpen(GoldGiftSlot); }));
    StepUntil([&] { return game->m_isTouch; }, 30);
    // The gift pays the box (as its popup does) and closes: the gold counts into the label, then the truck drives.
    game->m_GameData->MyGold += map->Gold;
    controls->addmoney = map->Gold;
    popups->Popup_Pop(-1);
    EXPECT_TRUE(BlockedUntil([&] { return controls->MyGold->text() == "1150"; }));
    EXPECT_TRUE(BlockedUntil([&] { return map->TotalnowStage == 2; }));
    EXPECT_TRUE(StepUntil([&] { return game->m_isTouch; }, 60));  // the arrival's end gives touch back
    EXPECT_TRUE(InStage(3));
    EXPECT_EQ(game->GetGameState(), GAMESTATE::ThreeMatch);
    EXPECT_FALSE(game->newstageclear);
    EXPECT_TRUE(map->nextplaychk);  // the next stage was started as the frontier
    EXPECT_EQ(map->nowplaystage, 2);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrentStage", -1), 2);
    EXPECT_EQ(Icon(2), "button2");
    // The opened box is gone for good: a replay of stage 2 does not open it again.
    for (const auto& n : map->GoldBoxStage) EXPECT_NE(n->StageNumber(), 1);
}

TEST_F(Advance, TheLastNodeOfAPartDrivesToTheJunctionAndJumpsIntoTheNextPart) {
    ClearFrontier(0, 2, 3);
    const platform::Vector3 junction =
        map->motionPath[0]->PointOnNormalizedPath(map->motionPath[0]->GetNormalizedUV(map->ControlIndex(0, 3)));
    bool reachedJunction = false;
    EXPECT_TRUE(BlockedUntil([&] {
        const platform::Vector3 at = map->Character->transform()->position();
        reachedJunction = reachedJunction || platform::Vector3::Distance(at, junction) < 0.05f;
        return map->TotalnowStage == 3 && map->CurrentPart == 1;
    }));
    EXPECT_TRUE(reachedJunction);
    EXPECT_EQ(map->CurrentStage, 0);
    EXPECT_FALSE(map->partClouds[1]->activeSelf());
    EXPECT_TRUE(InStage(4));
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrenPart", -1), 1);
    const platform::Vector3 truck = map->Character->transform()->position();
    const platform::Vector3 next = Node(3)->transform()->position();
    EXPECT_NEAR(truck.y, next.y + StageItemManager::TruckOffset.y, 0.01f);
}

TEST_F(Advance, AfterTheBackKeyTheTruckDrivesOnButNoStageStarts) {
    ClearFrontier(1, 2, 1, true);  // stage 6: no box
    EXPECT_TRUE(BlockedUntil([&] { return map->TotalnowStage == 6; }));
    StepUntil([&] { return game->m_isTouch; }, 60);
    Step(6);
    EXPECT_EQ(game->GetGameState(), GAMESTATE::WorldMap);
    EXPECT_EQ(Driver().m_CSD, nullptr);
    EXPECT_FALSE(map->playExitchk);
    EXPECT_FALSE(map->nextplaychk);
    EXPECT_FALSE(game->newstageclear);
    EXPECT_TRUE(game->m_isTouch);
}

TEST_F(Advance, TheLastStageOfTheMapLightsItsStarsAndStays) {
    ClearFrontier(2, 1, 3);
    EXPECT_TRUE(map->laststagechk);
    EXPECT_TRUE(BlockedUntil([&] { return StarsShown(9) == 3; }));
    Step(40);
    EXPECT_TRUE(game->m_isTouch);
    EXPECT_EQ(map->TotalnowStage, 9);
    EXPECT_EQ(game->GetGameState(), GAMESTATE::WorldMap);
    // The map is the player's again: a tap replays the last stage.
    Node(9)->StageSelect();
    EXPECT_TRUE(InStage(10));
}

TEST_F(Advance, TheFirstRunGoesStraightOnPayingTheBoxWithoutAPopup) {
    StartAt(0, 1);
    map->rewardstar = 3;
    map->nowplaystage = 1;
    game->m_GameData->MyGold = 10;
    map->DirNextStage();
    EXPECT_EQ(StarsShown(1), 3);
    EXPECT_EQ(game->m_GameData->MyGold, 10 + GoldBoxGold);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", 0), 10 + GoldBoxGold);
    EXPECT_FALSE(Node(1)->cgoldbox->activeSelf());
    EXPECT_EQ(map->TotalnowStage, 2);
    EXPECT_TRUE(InStage(3));
    EXPECT_EQ(std::count(popups->PushHistory.begin(), popups->PushHistory.end(), GoldGiftSlot), 0);
}

}  // namespace
