/*
 * Checks how map part data is refused or accepted, first as single JSON texts given to Parse, then
 * as numbered region files read by LoadAll. The file tests point the asset root at a scratch
 * folder, write the regions of each case there and compare the number of parts loaded and the
 * message. A last test gives a road its sample count directly, without going through Parse, and
 * checks that the road itself limits it.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/store/TextAssets.h"
#include "support/FrameDriver.h"
#include "ui/map/MapPartData.h"
#include "ui/map/MotionPath.h"

namespace fs = std::filesystem;

namespace {

// A part that Parse accepts. The third number of the middle road point makes it a shape point, so
// the road has two stage points, the fewest allowed.
constexpr const char* GoodPart = R"({"height": 500, "samples": 8, "road": [[0, 0], [40, 250, 1], [0, 480]],
                                     "decorations": [{"sprite": "Map_Rock", "pos": [10, 20], "size": [40, 40]}],
                                     "clouds": [[0, 100]]})";

// A scratch assets folder holding the map's region files.
class MapRegionFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep test runs that share the temporary folder apart;
        // the removal below clears what an earlier run under the same name left behind.
        root = fs::temp_directory_path() / ("tl_map_regions_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "Map");
        // The asset root is shared by the whole process, so it is saved before it is replaced.
        // TearDown puts it back before deleting the folder, so the root does not point at a
        // deleted path.
        previousRoot = platform::TextAssets::Root();
        platform::TextAssets::SetRoot(root.string());
    }
    void TearDown() override {
        platform::TextAssets::SetRoot(previousRoot);
        fs::remove_all(root);
    }
    // Regions count from 1, as in the file names. Binary mode writes the text unchanged, without
    // newline conversion.
    void Put(int region, const std::string& text) {
        std::ofstream(root / "Map" / ("Region" + std::to_string(region) + ".json"), std::ios::binary) << text;
    }
    fs::path root;
    std::string previousRoot;
};

// Damaged numbers and lists are refused with the field named, before anything is built from them.
TEST(MapPartDataTest, NumbersOutsideTheirRangeAreRefusedNamingTheField) {
    struct Case {
        const char* text;
        // A part of the expected message, not all of it. Messages count points, decorations and
        // clouds from 1, so "road point 2" is the second entry of the list.
        const char* field;
    };
    const Case cases[] = {
        {R"({"height": 500, "samples": 10000000, "road": [[0, 0], [0, 100]]})", "samples 10000000 is out of range"},
        {R"({"height": 500, "samples": -3, "road": [[0, 0], [0, 100]]})", "samples -3 is out of range"},
        {R"({"height": 500, "samples": 2.5, "road": [[0, 0], [0, 100]]})", "samples 2.5 is not a whole number"},
        {R"({"height": 500, "samples": "many", "road": [[0, 0], [0, 100]]})", "samples is not a number"},
        {R"({"height": 500, "ground": -1, "road": [[0, 0], [0, 100]]})", "ground -1 is out of range"},
        {R"({"height": 500, "background": 100000, "road": [[0, 0], [0, 100]]})", "background 100000 is out of range"},
        {R"({"height": 1e30, "road": [[0, 0], [0, 100]]})", "height"},
        {R"({"height": 500, "road": [[0, 0], [1e39, 100]]})", "road point 2 x"},
        {R"({"height": 500, "road": [[0, 0], [5, 1e300], [0, 100]]})", "road point 2 y"},
        {R"({"height": 500, "road": [[0, 0], [5, 50, -1e40], [0, 100]]})", "road point 2 z"},
        {R"({"height": 500, "road": [[0, 0], [0, 100]], "decorations": [{"sprite": "Map_Rock", "pos": [0, 0],
            "size": [-40, 40]}]})", "decoration 1 size is negative"},
        {R"({"height": 500, "road": [[0, 0], [0, 100]], "decorations": [{"sprite": "Map_Rock", "pos": [0, 0],
            "size": [40, 40], "flip": "yes"}]})", "decoration 1 flip"},
        {R"({"height": 500, "road": [[0, 0], [0, 100]], "decorations": [{"sprite": 7, "pos": [0, 0],
            "size": [40, 40]}]})", "a decoration needs"},
        {R"({"height": 500, "road": [[0, 0], [0, 100]], "decorations": {"sprite": "Map_Rock"}})",
         "decorations is not a list"},
        {R"({"height": 500, "road": [[0, 0], [0, 100]], "clouds": [[0, 0], [NaN, 1]]})", "not a JSON object"},
        {R"({"height": 500, "road": [[0, 0], [0, 100]], "clouds": [[0, 0], [-1e39, 1]]})", "cloud 2 x"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(MapPartData::Parse(c.text, &error)) << c.text;
        EXPECT_NE(error.find(c.field), std::string::npos) << c.text << ": " << error;
    }
    std::string error;
    std::string longRoad = R"({"height": 500, "road": [)";
    // The loop runs up to and including the limit, so the road is one entry too long: 1001 against
    // a limit of 1000. Each entry adds a comma, and the last one is overwritten with the closing
    // bracket, as a trailing comma would make the text invalid JSON and fail for another reason.
    for (size_t i = 0; i <= MapPartData::MaxRoadPoints; ++i) longRoad += "[0, " + std::to_string(i) + "],";
    longRoad.back() = ']';
    longRoad += "}";
    EXPECT_FALSE(MapPartData::Parse(longRoad, &error));
    EXPECT_NE(error.find("road holds 1001 entries"), std::string::npos) << error;
    // The limits themselves are accepted.
    const auto edge = MapPartData::Parse(
        R"({"height": 100000, "samples": 1024, "ground": 99, "road": [[-100000, 0], [100000, 100000]]})", &error);
    ASSERT_TRUE(edge) << error;
    EXPECT_EQ(edge->samples, 1024);
}

// A damaged or missing region file is named in the message; the parts before it still make the map.
TEST_F(MapRegionFiles, ADamagedOrMissingRegionIsNamedAndThePartsBeforeItLoad) {
    struct Case {
        const char* name;
        std::vector<const char*> files;  // Region1, Region2, ... (null: no file)
        size_t parts;
        const char* message;  // empty: no message
    };
    // Loading stops at the first bad or missing region, so in "a gap" the good third file does not
    // count and one part remains. In "all good" there is no fourth file either, yet no message is
    // expected: a missing file is reported when a later one exists or when it is the first.
    const Case cases[] = {
        {"all good", {GoodPart, GoodPart, GoodPart}, 3, ""},
        {"absurd samples", {GoodPart, R"({"height": 500, "samples": 10000000, "road": [[0, 0], [0, 100]]})", GoodPart},
         1, "Map/Region2.json: samples 10000000 is out of range"},
        {"negative look", {R"({"height": 500, "ground": -4, "road": [[0, 0], [0, 100]]})"}, 0,
         "Map/Region1.json: ground -4"},
        {"not a number", {GoodPart, GoodPart, R"({"height": 500, "road": [[0, 0], [NaN, 100]]})"}, 2,
         "Map/Region3.json: not a JSON object"},
        {"a gap", {GoodPart, nullptr, GoodPart}, 1, "Map/Region2.json: missing"},
        {"no first file", {nullptr, GoodPart}, 0, "Map/Region1.json: missing"},
        {"no files", {}, 0, "Map/Region1.json: missing"},
    };
    for (const Case& c : cases) {
        // Without a fresh folder, files of an earlier case would stay: "negative look" writes only
        // Region1 and would still find Region2 and Region3 of the case before.
        fs::remove_all(root / "Map");
        fs::create_directories(root / "Map");
        for (size_t i = 0; i < c.files.size(); ++i)
            if (c.files[i]) Put(static_cast<int>(i + 1), c.files[i]);
        std::string error;
        const std::vector<MapPartData> parts = MapPartData::LoadAll(&error);
        EXPECT_EQ(parts.size(), c.parts) << c.name;
        // No message has to be compared exactly, since a search for an empty text succeeds in any
        // string.
        if (*c.message == '\0') EXPECT_EQ(error, "") << c.name;
        else EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
    }
}

using RoadTables = FrameDriver;

// A road given an absurd sample count directly still builds a bounded table at once.
TEST_F(RoadTables, AnAbsurdSampleCountIsHeldToTheLimit) {
    auto* path = MakeObject("Road")->AddComponent<MotionPath>();
    path->controlPoints = {{0, 0, 0}, {100, 200, 1}, {0, 400, 0}};
    path->samples = 10'000'000;
    path->Rebuild();
    // Rebuild writes the limited count back into the field. The three control points make two
    // segments, so the table holds about twice MaxSamples keys, and the bounds allow two either
    // way. The road must still end on its last control point, at y 400.
    EXPECT_EQ(path->samples, MotionPath::MaxSamples);
    EXPECT_LE(path->uvLUT.length(), 2 * MotionPath::MaxSamples + 2);
    EXPECT_GE(path->uvLUT.length(), 2 * MotionPath::MaxSamples - 2);
    const platform::Vector3 end = path->PointOnNormalizedPath(1.f);
    EXPECT_NEAR(end.y, 400.f, 0.01f);
}

}  // namespace
