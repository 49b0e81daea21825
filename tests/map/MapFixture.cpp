/*
 * Builds a ten-node world map around the stage scene and gives tests the steps to use it. SetUp
 * makes the stage data, the map and its screen but chooses no position. StartAt stores a position
 * and initialises the map from it; EnterMap then switches the game to the map, so it comes after
 * StartAt. A test may call StartAt several times on the same save data.
 */
#include <chrono>

#include "MapFixture.h"

#include "core/data/WorldData.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "core/table/TableDataManager.h"
#include "economy/time/DeviceTime.h"
#include "economy/time/TimeManager.h"
#include "platform/object/GameObject.h"
#include "platform/widgets/UILayout.h"
#include "ui/GameManager.h"
#include "ui/StageItemManager.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/flow/UI_WorldMap.h"
#include "ui/map/StageItem.h"
#include "ui/map/WorldMapBuilder.h"
#include "ui/map/WorldMapUI.h"
#include "ui/popups/Popup_Manager.h"

void MapFixture::SetUp() {
    StageFixture::SetUp();
    // The device clock stands still, so countdowns read whole seconds.
    DeviceTime::clock = [] { return std::chrono::sys_seconds{std::chrono::seconds{1798372800}}; };
    game->m_WorldData = std::make_unique<WorldData>();
    const MissionType families[] = {MissionType::OrderN, MissionType::Wafer,  MissionType::Food,
                                    MissionType::Bear,   MissionType::OrderS, MissionType::IceCream,
                                    MissionType::Jam,    MissionType::Stele,  MissionType::OrderN,
                                    MissionType::OrderN};
    for (int s = 0; s < 10; ++s) game->m_WorldData->m_DicMissionType.Set(std::to_string(s + 1), families[s]);
    TableDataManager* tables = TableDataManager::Instance();
    // A row holds the part from 0, the stage from 1 over the whole map, and the gold. Stage 5 is
    // the second node of part 1, as part 0 has three.
    tables->m_GoldBoxStage = {{0, 2, GoldBoxGold}, {1, 5, GoldBoxGold}};

    map = MakeObject("StageItemManager")->AddComponent<StageItemManager>();
    WorldMapBuilder::Build({Part(4), Part(6), Part(3)}, map, game);
    const platform::UILayout::Result built = platform::UILayout::Load(WorldMapUI::LayoutName);
    ASSERT_TRUE(built) << built.error;
    mapRoot = built.root->AddComponent<UI_WorldMap>();
    ASSERT_TRUE(mapRoot->Bind(built.root));
    controls = built.root->AddComponent<WorldMapUI>();
    ASSERT_TRUE(controls->Bind(built.root));
    game->m_UIRootInfo.emplace_back(mapRoot);
    game->m_UIRootInfo.emplace_back(screen);
}

void MapFixture::TearDown() {
    StageFixture::TearDown();
    // Both are static, so values left here would carry over into the next test.
    DeviceTime::clock = nullptr;
    TimeManager::labels = {};
}

MapPartData MapFixture::Part(int stagePoints) {
    MapPartData d;
    d.height = 250.f * static_cast<float>(stagePoints + 1);
    // Part(4) is 1250 high, with stage points at y 150, 400, 650 and 900 and the shape point at
    // 275.
    for (int k = 0; k < stagePoints; ++k) {
        const float y = 150.f + 250.f * static_cast<float>(k);
        d.road.push_back({k % 2 == 0 ? -150.f : 150.f, y, 0});
        if (k == 0) d.road.push_back({0, y + 125.f, 1});
    }
    d.clouds = {{0, 300}};
    return d;
}

void MapFixture::StartAt(int part, int stage, std::vector<int> bestStars) {
    GameData& data = *game->m_GameData;
    data.CurrentPart = part;
    data.CurrentStage = stage;
    // Index 0 is stage 1. Zeros are skipped, not stored, so stars from an earlier call stay.
    for (size_t i = 0; i < bestStars.size(); ++i)
        if (bestStars[i] > 0) data.SetBestStarCount(static_cast<int>(i) + 1, bestStars[i], false);
    map->Init();
    // Read after Init, which can move the frontier: part 0, stage 2 with its node already starred
    // becomes part 1, node 3.
    map->nowPart = map->CurrentPart;
    map->nowplaystage = map->TotalnowStage;
}

void MapFixture::EnterMap() {
    game->SetGameState(GAMESTATE::WorldMap);
    Step();
}

StageItem* MapFixture::Node(int n) const { return map->Node(n); }
