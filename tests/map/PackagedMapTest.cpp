/*
 * Checks the map data that ships with the game against the world record, then the reasons Parse
 * gives for bad parts. The packaged regions are loaded and built into a map, whose stage count
 * must match the record. The refusal cases need no assets, as their JSON is written in the test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/data/DataManager.h"
#include "core/data/WorldData.h"
#include "platform/object/GameObject.h"
#include "support/FrameDriver.h"
#include "ui/StageItemManager.h"
#include "ui/map/MapPartData.h"
#include "ui/map/WorldMapBuilder.h"

namespace {

using PackagedMap = FrameDriver;

// The map's parts as packaged hold one node per stage of the world record, each part drawn its own way.
TEST_F(PackagedMap, EveryStageOfTheWorldRecordHasANode) {
    std::string error;
    const std::vector<MapPartData> parts = MapPartData::LoadAll(&error);
    // LoadAll still returns the parts before a damaged region, so the message must be empty before
    // the parts are used.
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_EQ(parts.size(), 6u);
    std::set<int> grounds, backdrops;
    for (const MapPartData& p : parts) {
        grounds.insert(p.ground);
        backdrops.insert(p.background);
        EXPECT_GE(p.StagePoints(), 2);
        for (const auto& point : p.road) EXPECT_LE(point.y, p.height);
    }
    // A set drops duplicates, so equal sizes mean that no two parts share a ground or a
    // background.
    EXPECT_EQ(grounds.size(), parts.size());
    EXPECT_EQ(backdrops.size(), parts.size());

    auto* map = MakeObject("StageItemManager")->AddComponent<StageItemManager>();
    WorldMapBuilder::Build(parts, map, nullptr);
    const std::optional<WorldData> world = DataManager::LoadWorld();
    ASSERT_TRUE(world);
    // Equal counts together with a key for each number from 1 to MaxStage mean that the record has
    // no gap and no extra stage.
    EXPECT_EQ(map->MaxStage, world->m_DicMissionType.Count());
    for (int stage = 1; stage <= map->MaxStage; ++stage)
        EXPECT_TRUE(world->m_DicMissionType.ContainsKey(std::to_string(stage))) << stage;
}

TEST(MapPartDataTest, BadPartsAreRefusedWithTheReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // Each text gets past the checks before its own: the road ending in a shape point has two
    // stage points, so only its end is wrong.
    const Case cases[] = {
        {"[1, 2]", "not a JSON object"},
        {R"({"road": [[0, 0], [0, 100]]})", "no positive height"},
        {R"({"height": 500, "road": [[0, 0]]})", "a road needs two stage points"},
        {R"({"height": 500, "road": [[0, 0], [0, 100], [0, 200, 1]]})", "does not end on its junction"},
        {R"({"height": 500, "road": [[0, 0], ["x", 1]]})", "a road point is not"},
        {R"({"height": 500, "road": [[0, 0], [0, 100]], "decorations": [{"sprite": "Map_Rock"}]})",
         "a decoration needs"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(MapPartData::Parse(c.text, &error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << ": " << error;
    }
    std::string error;
    const auto ok = MapPartData::Parse(R"({"height": 500, "road": [[0, 0], [9, 50, 2], [0, 100]], "clouds": [[1, 2]]})",
                                       &error);
    ASSERT_TRUE(ok) << error;
    // The middle point has 2 as its third number and is still not counted as a stage point; the
    // value itself is kept.
    EXPECT_EQ(ok->StagePoints(), 2);
    EXPECT_EQ(ok->road[1].z, 2.f);
    EXPECT_EQ(ok->clouds.size(), 1u);
}

}  // namespace
