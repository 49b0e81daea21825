/*
 * Takes a stage through the designer's tools on a scratch copy of the packaged stages and their
 * sources. DataManager saves a stage as the editor does, stage_source turns that file into a JSON
 * source, and pack_stages turns the sources into packaged text, so the tools must run in that
 * order. The tests compare files byte by byte and use exit statuses to tell refusals apart.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/data/DataManager.h"
#include "platform/log/Log.h"
#include "platform/store/TextAssets.h"

// The designer's round trip: a stage saved by the editor becomes its stage source with devtools/stage_source, and
// devtools/pack_stages packs that source into the very text the editor wrote.

namespace {

namespace fs = std::filesystem;

// Binary mode keeps each byte as it is, which the comparisons and the byte order mark check rely
// on.
std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class StageSource : public ::testing::Test {
protected:
    // The tools write into the folders they are given, so they get copies and the repository's own
    // stages stay unchanged. The text asset root is global, so the old one is remembered here and
    // put back in TearDown.
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir / "assets/Data");
        fs::copy(fs::path(TL_SOURCE_ASSETS) / "Data/Stage", dir / "assets/Data/Stage", fs::copy_options::recursive);
        fs::copy(fs::path(TL_SOURCE_ASSETS).parent_path() / "assets-src/Stage", dir / "src", fs::copy_options::recursive);
        previousRoot = platform::TextAssets::Root();
        platform::TextAssets::SetRoot((dir / "assets").string());
    }
    void TearDown() override {
        platform::TextAssets::SetRoot(previousRoot);
        fs::remove_all(dir);
    }
    // Runs a devtools program with its arguments; its exit status (its output goes to out.txt).
    int Tool(const std::string& name, const std::string& args) const {
        const std::string line = std::string(TL_BINARY_DIR) + "/devtools/" + name + " " + args + " >'" +
                                 (dir / "out.txt").string() + "' 2>&1";
        const int status = std::system(line.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // The process id keeps test programs running side by side out of each other's folder.
    const fs::path dir = fs::path(TL_BINARY_DIR) / ("stage-source-" + std::to_string(::getpid()));
    std::string previousRoot;
};

TEST_F(StageSource, AnEditorSavedStagePacksBackIntoTheTextTheEditorWrote) {
    std::optional<Stage> stage = DataManager::LoadStage(12);
    ASSERT_TRUE(stage);
    // Changes a panel, an item, a colour and the move count, so that a tool which drops one of
    // these kinds of data cannot give the same text back.
    stage->panels[40].listinfo.push_back({PanelType::Cracker, 3, 0, {}});
    stage->items[40] = ItemType::None;
    stage->colors[40] = ColorType::None;
    stage->limit_Move += 4;
    ASSERT_TRUE(DataManager::SaveStage(12, *stage, 0));
    // An editor save goes to the subfolder A, beside the packaged 12.txt and not over it.
    const fs::path edited = dir / "assets/Data/Stage/A/12.txt";
    const std::string written = Read(edited);
    // The editor's file begins with the three-byte UTF-8 mark. The packed file has none, hence
    // substr(3) in the comparison below.
    ASSERT_EQ(written.substr(0, 3), "\xEF\xBB\xBF");
    // Stage 11 is not edited but is packed again with the rest, so it shows that packing leaves
    // other stages byte for byte alike.
    const std::string untouched = Read(dir / "assets/Data/Stage/11.txt");

    ASSERT_EQ(Tool("stage_source", "12 A '" + (dir / "assets").string() + "' '" + (dir / "src").string() + "'"), 0)
        << Read(dir / "out.txt");
    ASSERT_EQ(Tool("pack_stages", "'" + (dir / "src").string() + "' '" + (dir / "assets/Data/Stage").string() + "'"), 0)
        << Read(dir / "out.txt");
    EXPECT_EQ(Read(dir / "assets/Data/Stage/12.txt"), written.substr(3));
    EXPECT_EQ(Read(dir / "assets/Data/Stage/11.txt"), untouched);
    EXPECT_TRUE(fs::exists(edited)) << "the editor's own file stays until the designer removes it";
}

// A stage begun in the editor has no goals or moves yet: it becomes a source all the same (where they are written
// in), and the packer takes it only once they are.
TEST_F(StageSource, ANewStageWithoutGoalsBecomesASourceThePackerRefusesUntilFinished) {
    Stage fresh;
    // Each cell gets one plain panel, and the goals and moves are left as a new Stage has them.
    for (Pannels& cell : fresh.panels) cell.listinfo = {PanelData{PanelType::Default_Full, -1, 0, {}}};
    fresh.items.fill(ItemType::Normal);
    fresh.colors.fill(ColorType::Rnd);
    fresh.defaultSpawnLine.fill(true);
    fresh.appearColor.fill(true);
    ASSERT_TRUE(DataManager::SaveStage(60, fresh, 0));
    const std::string dirs = " '" + (dir / "assets").string() + "' '" + (dir / "src").string() + "'";
    ASSERT_EQ(Tool("stage_source", "60 A" + dirs), 0) << Read(dir / "out.txt");
    ASSERT_TRUE(fs::exists(dir / "src/60.json"));
    EXPECT_NE(Tool("pack_stages", "'" + (dir / "src").string() + "' '" + (dir / "assets/Data/Stage").string() + "'"), 0)
        << "a stage without goals or moves is not packed";
    EXPECT_FALSE(fs::exists(dir / "assets/Data/Stage/60.txt"));
}

TEST_F(StageSource, RefusesWhatIsNoEditorStage) {
    const std::string dirs = " '" + (dir / "assets").string() + "' '" + (dir / "src").string() + "'";
    EXPECT_EQ(Tool("stage_source", "12 A" + dirs), 1) << "no editor file";
    // Status 2 is for arguments of the wrong form, such as a leading zero, a lower-case folder or
    // a path in place of a number; status 1 is for a stage file that is absent or does not read.
    EXPECT_EQ(Tool("stage_source", "012 A" + dirs), 2);
    EXPECT_EQ(Tool("stage_source", "12 a" + dirs), 2);
    EXPECT_EQ(Tool("stage_source", "../12 A" + dirs), 2);
    // No editor save has made this folder in this test, so it is made by hand for the broken file.
    fs::create_directories(dir / "assets/Data/Stage/A");
    std::ofstream(dir / "assets/Data/Stage/A/12.txt") << "no stage";
    EXPECT_EQ(Tool("stage_source", "12 A" + dirs), 1);
    EXPECT_EQ(Read(dir / "src/12.json"), Read(fs::path(TL_SOURCE_ASSETS).parent_path() / "assets-src/Stage/12.json"))
        << "a stage that does not read leaves the source as it was";
}

}  // namespace
