#pragma once
#include <vector>

#include "support/StageFixture.h"
#include "ui/map/MapPartData.h"

class StageItemManager;
class StageItem;
class UI_WorldMap;
class WorldMapUI;

// The stage scene with a small world map: three parts whose roads hold 4, 6 and 3 stage points (10 nodes: 3, 5
// and 2), the map's screen root with its controls, a world record for the map's stages and two gold boxes (on
// stages 2 and 5).
class MapFixture : public StageFixture {
protected:
    static constexpr int GoldBoxGold = 150;

    void SetUp() override;
    void TearDown() override;

    // Road data of a part with `stagePoints` stage points and one shape point, rising 250 map units a node.
    static MapPartData Part(int stagePoints);
    // Stores the position and best stars, then builds the map as the title's play action does.
    void StartAt(int part, int stage, std::vector<int> bestStars = {});
    // Switches to the world map (the map's entry runs) and steps a frame.
    void EnterMap();
    StageItem* Node(int n) const;

    StageItemManager* map = nullptr;
    UI_WorldMap* mapRoot = nullptr;
    WorldMapUI* controls = nullptr;
};
