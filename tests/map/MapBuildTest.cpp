#include <gtest/gtest.h>

#include "MapFixture.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "ui/GameManager.h"
#include "ui/StageItemManager.h"
#include "ui/map/MotionPath.h"
#include "ui/map/StageItem.h"
#include "ui/map/WorldMapUI.h"
#include "platform/render/Camera.h"

namespace {

using MapBuild = MapFixture;

int StarsShown(const StageItem* node) {
    int n = 0;
    for (const auto& s : node->star) n += s->gameObject()->activeSelf();
    return n;
}

std::string Icon(const StageItem* node) { return node->BG->sprite(); }

TEST_F(MapBuild, NodesSitOnTheStagePointsOfEachRoadButItsJunction) {
    StartAt(0, 0);
    EXPECT_EQ(map->StageCount, (std::vector<int>{4, 6, 3}));
    EXPECT_EQ(map->MaxStage, 10);
    ASSERT_EQ(map->TotalStage.size(), 10u);
    const int parts[] = {0, 0, 0, 1, 1, 1, 1, 1, 2, 2};
    for (int n = 0; n < 10; ++n) {
        const StageItem* node = Node(n);
        ASSERT_NE(node, nullptr) << n;
        EXPECT_EQ(node->StageNumber(), n);
        EXPECT_EQ(node->stagePart, parts[n]) << n;
        EXPECT_EQ(node->transform()->parent(), map->part[parts[n]]->transform()) << n;
        EXPECT_EQ(node->stageNumberLabel->text(), std::to_string(n + 1));
        const int k = n - (parts[n] == 0 ? 0 : parts[n] == 1 ? 3 : 8);
        const platform::Vector3 point = map->motionPath[parts[n]]->controlPoints[map->ControlIndex(parts[n], k)];
        EXPECT_EQ(node->transform()->localPosition(), point) << n;
    }
    // Reached nodes show their goal family, locked ones the locked icon.
    EXPECT_EQ(Icon(Node(0)), "button0");
    for (int n = 1; n < 10; ++n) EXPECT_EQ(Icon(Node(n)), StageItemManager::LockedIcon) << n;
    // Gold boxes on stages 2 and 5, ahead of the frontier.
    ASSERT_EQ(map->GoldBoxStage.size(), 2u);
    EXPECT_EQ(map->GoldBoxStage[0]->StageNumber(), 1);
    EXPECT_EQ(map->GoldBoxStage[1]->StageNumber(), 4);
    EXPECT_EQ(map->GoldBoxStage[0]->gold, GoldBoxGold);
    EXPECT_TRUE(map->GoldBoxStage[0]->cgoldbox->activeSelf());
    EXPECT_FALSE(map->GoldBoxStage[0]->ogoldbox->activeSelf());
    // Clouds cover the parts beyond the frontier's.
    EXPECT_FALSE(map->partClouds[0]->activeSelf());
    EXPECT_TRUE(map->partClouds[1]->activeSelf());
    EXPECT_TRUE(map->partClouds[2]->activeSelf());
}

TEST_F(MapBuild, TheFrontierCountsTheNodesOfEarlierParts) {
    struct Case {
        int part, stage, frontier;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{0, 2, 2}, Case{1, 2, 5}, Case{2, 1, 9}}) {
        StartAt(c.part, c.stage);
        EXPECT_EQ(map->TotalnowStage, c.frontier) << c.part << "/" << c.stage;
        EXPECT_EQ(map->TotalStage.size(), 10u);  // a rebuild replaces the nodes
        for (int n = 0; n < 10; ++n)
            EXPECT_EQ(Icon(Node(n)) == StageItemManager::LockedIcon, n > c.frontier) << n;
    }
}

TEST_F(MapBuild, StarsAndGoldBoxesFollowTheRecords) {
    // Stage 5's box stays while the frontier stands on it, and goes once the frontier has passed it.
    StartAt(1, 1, {3, 1, 2, 1});
    EXPECT_EQ(map->TotalnowStage, 4);
    EXPECT_EQ(StarsShown(Node(0)), 3);
    EXPECT_EQ(StarsShown(Node(1)), 1);
    EXPECT_EQ(StarsShown(Node(4)), 0);
    EXPECT_FALSE(Node(4)->starbg[0]->gameObject()->activeSelf());
    ASSERT_EQ(map->GoldBoxStage.size(), 1u);
    EXPECT_EQ(map->GoldBoxStage[0]->StageNumber(), 4);

    StartAt(1, 2);
    EXPECT_TRUE(map->GoldBoxStage.empty());

    // A frontier stage already starred (cleared, the position not yet moved) keeps no box.
    StartAt(1, 1, {3, 1, 2, 1, 2});
    EXPECT_EQ(map->TotalnowStage, 4);
    EXPECT_TRUE(map->GoldBoxStage.empty());
}

TEST_F(MapBuild, AClearedLastNodeOfAPartMovesTheFrontierIntoTheNextPart) {
    StartAt(0, 2, {3, 2, 1});
    EXPECT_EQ(map->TotalnowStage, 3);
    EXPECT_EQ(map->CurrentPart, 1);
    EXPECT_EQ(map->CurrentStage, 0);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrenPart", -1), 1);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrentStage", -1), 0);
    EXPECT_EQ(Icon(Node(3)), "button3");  // stage 4's goal family
    EXPECT_FALSE(map->partClouds[1]->activeSelf());
    // The last part has no next part: a cleared last node stays the frontier.
    StartAt(2, 1, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
    EXPECT_EQ(map->TotalnowStage, 9);
    EXPECT_EQ(map->CurrentPart, 2);
}

TEST_F(MapBuild, TheCameraStaysLowOverTheFirstStagesThenFollowsTheTruck) {
    StartAt(0, 2);
    EnterMap();
    platform::Transform* cam = game->WorldCamera->transform();
    platform::Transform* truck = map->Character->transform();
    EXPECT_FLOAT_EQ(cam->position().y, StageItemManager::CameraStartY);
    EXPECT_NEAR(truck->position().x, Node(2)->transform()->position().x + StageItemManager::TruckRecentreX, 1e-4f);
    EXPECT_NEAR(truck->position().y, Node(2)->transform()->position().y + StageItemManager::TruckOffset.y, 1e-4f);

    StartAt(1, 1);
    controls->MyTruckPostionClick();
    EXPECT_NEAR(truck->position().y, Node(4)->transform()->position().y + StageItemManager::TruckOffset.y, 1e-4f);
    EXPECT_NEAR(cam->position().y, truck->position().y + StageItemManager::CameraAboveTruck, 1e-4f);
    // Only the sections next to the camera's show.
    Step(15);
    EXPECT_TRUE(map->part[0]->activeSelf());
    EXPECT_TRUE(map->part[1]->activeSelf());
    // The truck button shows once the view is more than 600 map units from the truck.
    EXPECT_FALSE(controls->mytruckpostion->activeSelf());
    cam->SetPosition({0, truck->position().y + 6.2f, cam->position().z});
    Step(15);
    EXPECT_TRUE(controls->mytruckpostion->activeSelf());
    cam->SetPosition({0, truck->position().y + 5.8f, cam->position().z});
    Step(15);
    EXPECT_FALSE(controls->mytruckpostion->activeSelf());
}

}  // namespace

// A gate put on a node shows the picture of its number and the stars it asks for.
TEST_F(MapBuild, AGateShowsItsPictureAndTheStarsItAsksFor) {
    StartAt(0, 2);
    StageItem* node = Node(6);
    node->m_NeedStar = 18;
    node->GateWaySetting(1);
    platform::Transform* gate = node->transform()->Find("GateWay");
    ASSERT_NE(gate, nullptr);
    EXPECT_TRUE(gate->gameObject()->activeSelf());
    EXPECT_EQ(gate->gameObject()->GetComponent<platform::SpriteRenderer>()->sprite(), "2_GateWay");
    EXPECT_EQ(gate->Find("NeedStar")->gameObject()->GetComponent<platform::TextRenderer>()->text(), "18");
}
