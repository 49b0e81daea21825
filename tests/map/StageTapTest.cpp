/*
 * Taps nodes of the world map and checks which taps put a stage in play. The fixture enters the
 * map with node 4 as the frontier, and the tests either call StageSelect on a node or inject
 * pointer input at its place on the screen. StartedStage then steps the game until the driver
 * holds a stage. A started stage's number is the node's index plus one, so node 2 plays stage 3.
 */
#include <gtest/gtest.h>

#include "MapFixture.h"
#include "engine/MatchManager.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/render/Camera.h"
#include "ui/GameManager.h"
#include "ui/StageItemManager.h"
#include "ui/map/MapScroll.h"
#include "ui/map/StageItem.h"

namespace {

class StageTap : public MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        // Part 0 holds nodes 0 to 2, so index 1 within part 1 is 3 + 1 = node 4.
        StartAt(1, 1);  // frontier: node 4 (stage 5)
        EnterMap();
    }
    // Steps until a stage is in play; its number, or 0 when none started.
    int StartedStage() {
        // A refused tap runs this wait to its limit, so the result of StepUntil is ignored and the
        // driver is read again below.
        StepUntil([this] { return Driver().m_CSD != nullptr && Driver().m_StageIndex > 0; }, 10);
        return Driver().m_CSD ? Driver().m_StageIndex : 0;
    }
};

TEST_F(StageTap, OnlyReachedNodesStartTheirStageAndNotWhileTheMapIsBusy) {
    struct Case {
        const char* name;
        int node;
        bool newClear, touch;
        int stage;
    };
    // The accepted tap stands last because it leaves the map, while the refused ones must still
    // find the game in WorldMap.
    const Case cases[] = {
        {"a locked node", 5, false, true, 0},
        {"any node during the advance", 2, true, true, 0},
        {"any node while touch is blocked", 2, false, false, 0},
        {"a cleared node", 2, false, true, 3},
    };
    for (const Case& c : cases) {
        game->newstageclear = c.newClear;
        game->m_isTouch = c.touch;
        Node(c.node)->StageSelect();
        EXPECT_EQ(StartedStage(), c.stage) << c.name;
        EXPECT_EQ(game->GetGameState(), c.stage ? GAMESTATE::ThreeMatch : GAMESTATE::WorldMap) << c.name;
        if (c.stage) {
            EXPECT_TRUE(map->stageclickchk) << c.name;
            EXPECT_EQ(map->nowplaystage, c.node);
            EXPECT_EQ(map->nowPart, 0);
            EXPECT_FALSE(game->newstageclear);
        }
    }
}

TEST_F(StageTap, TheFrontierNodeStartsTheAdvanceChainAndHidesTheSections) {
    Node(4)->StageSelect();
    EXPECT_EQ(StartedStage(), 5);
    // Unlike a cleared node, the frontier leaves stageclickchk false and sets nextplaychk instead.
    EXPECT_FALSE(map->stageclickchk);
    EXPECT_TRUE(map->nextplaychk);
    EXPECT_EQ(map->nowplaystage, 4);
    EXPECT_EQ(map->nowPart, 1);
    for (const auto& section : map->part) EXPECT_FALSE(section->activeSelf());
}

TEST_F(StageTap, AClickOnANodeStartsItsStageButADragAcrossItScrollsTheMap) {
    platform::Camera* cam = game->WorldCamera.Get();
    ASSERT_NE(cam, nullptr);
    cam->transform()->SetPosition({0, Node(1)->transform()->position().y, -10});
    Step(15);  // the sections around the view show
    ASSERT_TRUE(Node(1)->gameObject()->activeInHierarchy());
    // A drag that starts on node 1 moves the map and starts nothing.
    const platform::Vector2 at = cam->WorldToScreen(Node(1)->transform()->position());
    const float before = cam->transform()->position().y;
    platform::Input::InjectPress(at);
    // Press, move and release each get a frame of their own, so the map sees the pointer travel
    // before it is let go.
    Step();
    platform::Input::InjectMove({at.x, at.y + 120});
    Step();
    platform::Input::InjectRelease({at.x, at.y + 120});
    Step();
    EXPECT_TRUE(MapScroll::Instance->dragMoved());
    EXPECT_GT(cam->transform()->position().y, before);
    EXPECT_EQ(StartedStage(), 0);
    // A click on it plays stage 2.
    const platform::Vector2 now = cam->WorldToScreen(Node(1)->transform()->position());
    // The drag moved the camera, so the click uses a newly projected point; the old one no longer
    // lies over node 1.
    platform::Input::InjectPress(now);
    Step();
    platform::Input::InjectRelease(now);
    Step();
    EXPECT_EQ(StartedStage(), 2);
}

}  // namespace
