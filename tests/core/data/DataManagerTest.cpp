/*
 * Checks that the game's data records come back equal after being written and read, and that
 * broken input is refused with a logged reason. Tests put text into a scratch asset folder or the
 * secure store, load it through DataManager and compare the result with the record they began
 * with. A refused load shows as an empty optional, and a LogCapture opened just before it tells
 * why. The asset root, the working folder and the log's quiet flag belong to the whole process, so
 * the fixture changes them before each test and puts them back afterwards.
 */
#include <gtest/gtest.h>

#include <functional>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "../CoreFixtures.h"
#include "StageSamples.h"
#include "core/crypto/Compression.h"
#include "core/data/ConveyerData.h"
#include "core/data/DataManager.h"
#include "core/data/Items.h"
#include "core/data/MysteryData.h"
#include "core/data/S_TreeData.h"
#include "core/data/TutorialSaveInfo.h"
#include "core/data/WorldData.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "platform/log/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/TextAssets.h"

namespace fs = std::filesystem;

namespace {
// A scratch folder that serves as the packaged assets and as the working folder for editor files.
class DataManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep test processes that run at the same time out of
        // each other's files. Leftovers under the same name are removed first, because some tests
        // expect a file to be absent or count the entries of a folder.
        root = fs::temp_directory_path() / ("tl_records_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "assets");
        previousRoot = platform::TextAssets::Root();
        corefix::UsePackagedSettings();  // the secure store's keys, read before the scratch folder stands in
        platform::TextAssets::SetRoot((root / "assets").string());
        previousCwd = fs::current_path();
        // SaveTutorial's output is looked for under root/Assets/Resources, which holds only while
        // the working folder is the scratch folder.
        fs::current_path(root);
        platform::Log::SetQuiet(true);
    }
    void TearDown() override {
        // The working folder is left before remove_all deletes it; otherwise the process would
        // stand in a folder that no longer exists.
        fs::current_path(previousCwd);
        platform::TextAssets::SetRoot(previousRoot);
        platform::Log::SetQuiet(false);
        fs::remove_all(root);
    }
    // Adds the .txt ending and creates the parent folders, so callers pass the same path the
    // loader uses. Binary mode keeps byte-order marks and \r\n exactly as given. An existing file
    // is replaced, which lets the loops reuse one stage number.
    void PutAsset(const std::string& path, const std::string& text) {
        const fs::path file = root / "assets" / (path + ".txt");
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // A file that cannot be opened gives an empty string, so a missing file shows up as a failed
    // comparison in the caller.
    static std::string ReadFile(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    fs::path root;
    fs::path previousCwd;
    std::string previousRoot;
};

// Starts from a stage that loads, so the one change made is the only reason for a refusal. The
// text comes from ToPrettyJson rather than SaveStage, which turns down records that would not load
// back.
std::string StageJsonWith(const std::function<void(Stage&)>& change) {
    Stage s = RichStage();
    change(s);
    return DataManager::ToPrettyJson(s);
}

// `text` with the first occurrence of `from` replaced.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    // A missing pattern fails the test here but does not end it. The guard below is needed because
    // replace throws when given npos as its position.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}
}  // namespace

TEST_F(DataManagerTest, LoadsPackagedStageAndPlainJsonStage) {
    const Stage rich = RichStage();
    // Stage 12 is in the packed form and stage 13 is plain JSON behind a byte-order mark; the same
    // loader call has to read both.
    PutAsset("Data/Stage/12", DataManager::ContractionStage(rich));
    PutAsset("Data/Stage/13", "\xEF\xBB\xBF" + DataManager::ToPrettyJson(rich));
    for (int number : {12, 13}) {
        const std::optional<Stage> stage = DataManager::LoadStage(number, 0);
        ASSERT_TRUE(stage) << number;
        EXPECT_EQ(*stage, rich);
    }
    platform::LogCapture log;
    EXPECT_FALSE(DataManager::LoadStage(99, 0));
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);  // an absent stage is no error
}

TEST_F(DataManagerTest, UnreadableStagesAreLoggedAndGiveNone) {
    const std::string good = DataManager::ContractionStage(RichStage());
    // `what` names the case in failure messages, `text` becomes the asset, and `reason` is a
    // fragment that the logged error must contain.
    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    };
    // The Replaced patterns spell out the writer's tabs and line ends, so they depend on the exact
    // pretty layout. The cap case unpacks to 17 << 20 = 17825792 spaces, more than the 16777216
    // bytes of 16 MiB. The stele case uses 81, one past the last cell, 80. Edits through back()
    // rely on the stele and the belt being the last layers of cells 2 and 8 in RichStage.
    const Case cases[] = {
        {"not Base64 nor JSON", "this is not a stage", "not Base64 of a gzip stream"},
        {"Base64 but not gzip", "Zm9vYmFy", "not Base64 of a gzip stream"},
        {"cut short", good.substr(0, good.size() / 2), "not Base64 of a gzip stream"},
        {"past the inflate cap", Compression::ZipTest(std::string(17u << 20, ' ')),
         "too large: it unpacks to more than 16 MiB"},
        {"empty", "", "parse error"},
        {"gzip of bad JSON", Compression::ZipTest("{*\"ps\": *2["), "parse error"},
        {"80 cells", Replaced(DataManager::ToPrettyJson(Stage()), "\r\n\t\t\t{\r\n\t\t\t\t\"listinfo\": \r\n\t\t\t\t\t[]\r\n\t\t\t},", ""),
         "$.panels: expected 81 entries, found 80"},
        {"unknown layer name", Replaced(DataManager::ToPrettyJson(RichStage()), "\"Cracker\"", "\"Crackers\""),
         "unknown PanelType name \"Crackers\""},
        {"control bytes in a name", Replaced(DataManager::ToPrettyJson(RichStage()), "\"Cracker\"", "\"Crack\\u001b[2J\""),
         "unknown PanelType name \"Crack\\x1b[2J\""},
        {"unknown code", Replaced(DataManager::ToPrettyJson(RichStage()), "\"Ghost\"", "\"99I\""),
         "unknown ItemType name \"99I\""},
        {"stele origin outside", StageJsonWith([](Stage& s) { s.panels[2].listinfo.back().value = 81; }),
         "cell 2: stele origin 81 lies outside the board"},
        {"focus outside", StageJsonWith([](Stage& s) { s.focus.push_back(-1); }), "focus cell -1 lies outside"},
        {"negative moves", StageJsonWith([](Stage& s) { s.limit_Move = -3; }), "limit_Move -3 lies outside 1..999"},
        {"no moves", StageJsonWith([](Stage& s) { s.limit_Move = 0; }), "limit_Move 0 lies outside"},
        {"endless moves", StageJsonWith([](Stage& s) { s.limit_Move = 2147483647; }),
         "limit_Move 2147483647 lies outside"},
        {"no goal and no stele", StageJsonWith([](Stage& s) {
             // An empty goal list alone is accepted while a stele's value names its own cell, as
             // with value 2 in cell 2. Both have to go before the stage counts as having no goal.
             s.missionInfo.clear();
             s.panels[2].listinfo.back().value = 3;  // the stele's origin elsewhere: no stele goal either
         }),
         "the stage has no goal"},
        {"bad belt record", StageJsonWith([](Stage& s) { s.panels[8].listinfo.back().addData = "{\"Type\": 0}"; }),
         "cell 8: conveyer belt record does not read"},
        {"spawn line of 8", Replaced(DataManager::ToPrettyJson(Stage()), "\"foodSpawnLine\": \r\n\t\t[\r\n\t\t\tfalse,",
                                     "\"foodSpawnLine\": \r\n\t\t["),
         "$.foodSpawnLine: expected 9 entries"},
    };
    for (const Case& c : cases) {
        PutAsset("Data/Stage/7", c.text);
        // A new capture for each case makes the count of one belong to this load alone.
        platform::LogCapture log;
        EXPECT_FALSE(DataManager::LoadStage(7, 0)) << c.what;
        EXPECT_EQ(log.Count(platform::LogLevel::Error), 1) << c.what;
        EXPECT_TRUE(log.Contains("Data/Stage/7")) << c.what;
        EXPECT_TRUE(log.Contains(c.reason)) << c.what << ": " << log.Text();
        // The same text handed straight to the unpacker has to be refused too. This comes after
        // the log checks, so anything it logs cannot upset the count.
        EXPECT_FALSE(DataManager::UnContractionStage(c.text)) << c.what;
    }
}

TEST_F(DataManagerTest, EveryGoalCountAndDropDirectionListReads) {
    // Direction lists shorter than the board and goal lists longer than RichStage's four are valid
    // and must come back as they were, neither padded nor trimmed. The move counts 1 and 999 are
    // the two ends of the accepted range.
    const struct {
        const char* what;
        std::function<void(Stage&)> edit;
    } cases[] = {
        {"gravity without directions", [](Stage& s) { s.DropDirs.clear(); }},
        {"short direction list", [](Stage& s) { s.DropDirs.pop_back(); }},
        {"one direction", [](Stage& s) { s.DropDirs.resize(1); }},
        {"gravity made twice", [](Stage& s) { s.CreateGravity(DROP_DIR::L); }},  // 162 entries
        {"directions without gravity", [](Stage& s) { s.isUseGravity = false; }},
        {"five goals", [](Stage& s) { s.missionInfo.push_back({}); }},
        {"no goals but a stele", [](Stage& s) { s.missionInfo.clear(); }},
        {"most moves", [](Stage& s) { s.limit_Move = 999; }},
        {"one move", [](Stage& s) { s.limit_Move = 1; }},
    };
    for (const auto& c : cases) {
        // Each edit works on a new RichStage, so changes do not pile up from case to case.
        Stage edited = RichStage();
        c.edit(edited);
        PutAsset("Data/Stage/7", DataManager::ContractionStage(edited));
        platform::LogCapture log;
        const std::optional<Stage> back = DataManager::LoadStage(7, 0);
        ASSERT_TRUE(back) << c.what << ": " << log.Text();
        EXPECT_EQ(*back, edited) << c.what;
        EXPECT_EQ(log.Count(platform::LogLevel::Error), 0) << c.what;
    }
}

TEST_F(DataManagerTest, AbsentMembersTakeTheirDefaults) {
    Stage s = BareStage();
    // A value other than BareStage's 1 proves that the shortened text was really read.
    s.limit_Move = 20;
    std::string json = DataManager::ToPrettyJson(s);
    // Drop the row spawn lines, the time-bomb count and the jewel-tree pieces, as in older stage texts.
    auto cut = [&](const std::string& member) {
        // The pattern starts at the comma before the member and allows one tab of depth, so only
        // members of the outermost object match. The closing quote keeps a name from matching a
        // longer one. A member that comes first in the object has no comma before it and cannot be
        // cut this way.
        const size_t at = json.find(",\r\n\t\"" + member + "\"");
        ASSERT_NE(at, std::string::npos) << member;
        // Cutting from one comma up to the next removes exactly one member and leaves valid JSON.
        // Searching from at + 1 steps over the comma just found. The last member has no comma
        // after it, so its cut ends at the closing brace's line.
        const size_t next = json.find(",\r\n\t\"", at + 1);
        json.erase(at, (next == std::string::npos ? json.rfind("\r\n}") : next) - at);
    };
    for (const char* member : {"defaultSpawnLineY", "foodSpawnLineY", "SpiralSpawnLineY", "DonutSpawnLineY",
                               "TimeBombSpawnLineY", "MysterySpawnLineY", "ChameleonSpawnLineY", "KeySpawnLineY",
                               "TimeBomb_FirstCount", "JewelTreeItem", "JewelTreeItemColor"})
        cut(member);
    // A row line still in the text would be read from there, and its default would go unchecked.
    ASSERT_EQ(json.find("SpawnLineY"), std::string::npos);
    // Contraction packs the edited text itself, so the defaults are tested on the packed path
    // without a Stage filling the members in again.
    const std::optional<Stage> back = DataManager::UnContractionStage(DataManager::Contraction(json));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->limit_Move, 20);
    for (const auto& line : {back->defaultSpawnLineY, back->KeySpawnLineY}) EXPECT_EQ(line, Stage::Filled<9>(true));
    EXPECT_EQ(back->TimeBomb_FirstCount, 15);
    EXPECT_EQ(back->JewelTreeItem, Stage::Filled<4>(ItemType::Line_X));
    EXPECT_EQ(back->JewelTreeItemColor, Stage::Filled<4>(ColorType::Rnd));
}

TEST_F(DataManagerTest, CreateGravityGivesEveryCellOneDirection) {
    Stage s = RichStage();  // already holds 81 entries, some with two directions
    // Cleared first, so that the last check shows CreateGravity setting the flag itself.
    s.isUseGravity = false;
    s.CreateGravity(DROP_DIR::L);
    ASSERT_EQ(s.DropDirs.size(), 81u);
    for (const auto& dirs : s.DropDirs) EXPECT_EQ(dirs, std::vector<DROP_DIR>{DROP_DIR::L});
    EXPECT_TRUE(s.isUseGravity);
}

TEST_F(DataManagerTest, SaveStageWritesThePackedFileUnderTheSetLetter) {
    const Stage rich = RichStage();
    struct Case {
        int set;
        const char* folder;
    };
    // Set numbers count letters from A = 0: 2 gives C and 25 gives Z, the last one allowed.
    for (const Case& c : {Case{0, "A"}, Case{2, "C"}, Case{25, "Z"}}) {
        ASSERT_TRUE(DataManager::SaveStage(31, rich, c.set));
        const std::string text = ReadFile(root / "assets/Data/Stage" / c.folder / "31.txt");
        ASSERT_EQ(text.substr(0, 3), "\xEF\xBB\xBF") << c.folder;
        const std::optional<Stage> back = DataManager::UnContractionStage(text.substr(3));
        ASSERT_TRUE(back) << c.folder;
        EXPECT_EQ(*back, rich);
    }
    // The capture opens after the successful saves, so the four errors counted below are the four
    // refusals: sets 26 and -1, the item value and the marked text.
    platform::LogCapture log;
    EXPECT_FALSE(DataManager::SaveStage(31, rich, 26));
    EXPECT_FALSE(DataManager::SaveStage(31, rich, -1));
    // Records that would not load back are not written.
    Stage unnamed = rich;
    unnamed.items[5] = static_cast<ItemType>(8);
    EXPECT_FALSE(DataManager::SaveStage(32, unnamed, 0));
    Stage marked = rich;
    // Free text containing a * is refused, because the packed form would not give it back.
    marked.panels[9].listinfo.push_back({PanelType::Ring, 1, 0, "a*b"});
    EXPECT_FALSE(DataManager::SaveStage(32, marked, 0));
    // Number 32 is used for the refused records because 31.txt already exists in folder A.
    EXPECT_FALSE(fs::exists(root / "assets/Data/Stage/A/32.txt"));
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 4);
    // The three entries are the folders A, C and Z, so the refused sets must not have left a
    // folder behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(root / "assets/Data/Stage"), fs::directory_iterator()), 3);
}

TEST_F(DataManagerTest, WorldFileKeepsItsOrderAndCountsTheStages) {
    WorldData world;
    // Going past stage 9 matters for the order: sorted as text, "10" would come before "2".
    for (int stage = 1; stage <= 12; ++stage)
        world.m_DicMissionType.Set(std::to_string(stage), static_cast<MissionType>(stage % 8));
    PutAsset("Data/Stage/World/WorldData", DataManager::ToPrettyJson(world));
    const std::optional<WorldData> back = DataManager::LoadWorld(0);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, world);
    EXPECT_EQ(back->m_DicMissionType.Count(), 12);
    EXPECT_EQ(back->m_DicMissionType.begin()->first, "1");
    // Stage 10 was stored with 10 % 8 = 2, which is the value of Wafer.
    EXPECT_EQ(back->m_DicMissionType.At("10"), MissionType::Wafer);
    // An unknown stage throws instead of giving a default; the cast only discards the result.
    EXPECT_THROW((void)back->m_DicMissionType.At("13"), std::out_of_range);
}

TEST_F(DataManagerTest, WeightTablesLoadAndTotal) {
    MysteryData mystery;
    mystery.List_Prob[0] = std::vector<int32_t>(21, 1);
    for (int column : {5, 10, 15, 19}) mystery.List_Prob[1][column] = 10;  // outcomes that leave a layer
    PutAsset("Data/Stage/Item/MysteryData", DataManager::ToPrettyJson(mystery));
    std::optional<MysteryData> m = DataManager::LoadMysteryData(0);
    ASSERT_TRUE(m);
    EXPECT_FALSE(m->total);  // not stored, not yet computed
    EXPECT_EQ(DataManager::ToPrettyJson(*m).find("total"), std::string::npos);
    // Loading leaves `total` empty, so InitTotal has to run before the totals are dereferenced.
    m->InitTotal();
    // Row 0 has weight 1 in all 21 columns, so its sums count columns: 21 altogether, 9 of them in
    // the item-only sum.
    EXPECT_EQ((*m->total)[0], 21);
    EXPECT_EQ((*m->totalonlyItem)[0], 9);
    // Four columns of weight 10 make 40. None of the columns 5, 10, 15 and 19 belongs to the
    // item-only sum, which stays 0.
    EXPECT_EQ((*m->total)[1], 40);
    EXPECT_EQ((*m->totalonlyItem)[1], 0);
    EXPECT_EQ((*m->total)[2], 0);

    S_TreeData tree;
    tree.List_Prob[3] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    PutAsset("Data/Stage/Item/S_TreeData", DataManager::ToPrettyJson(tree));
    std::optional<S_TreeData> t = DataManager::LoadSTreeData(0);
    ASSERT_TRUE(t);
    t->InitTotal();
    // The weights 1 to 15 add up to 15 * 16 / 2 = 120 in row 3; the rows left at their defaults
    // give 0.
    EXPECT_EQ(*t->total, (std::vector<int32_t>{0, 0, 0, 120, 0}));
}

TEST_F(DataManagerTest, BadOrAbsentWeightTablesGiveNone) {
    platform::LogCapture log;
    EXPECT_FALSE(DataManager::LoadSTreeData(0));
    EXPECT_TRUE(log.Contains("S_TreeData.txt 파일이 존재하지 않습니다."));
    EXPECT_FALSE(DataManager::LoadMysteryData(0));

    MysteryData shortRow;
    // Removing one weight leaves 20 of the 21 a row needs, and the message has to name both the
    // row and the count.
    shortRow.List_Prob[4].pop_back();
    S_TreeData negative;
    negative.List_Prob[0][0] = -1;
    PutAsset("Data/Stage/Item/MysteryData", DataManager::ToPrettyJson(shortRow));
    PutAsset("Data/Stage/Item/S_TreeData", DataManager::ToPrettyJson(negative));
    // The earlier message about the absent file already contains "S_TreeData.txt". Without this
    // the last check would pass on old text.
    log.Clear();
    EXPECT_FALSE(DataManager::LoadMysteryData(0));
    EXPECT_TRUE(log.Contains("row 4 has 20 weights"));
    EXPECT_FALSE(DataManager::LoadSTreeData(0));
    EXPECT_TRUE(log.Contains("negative weight"));
    EXPECT_TRUE(log.Contains("S_TreeData.txt"));
}

TEST_F(DataManagerTest, TutorialSavesAndLoadsBack) {
    TutorialSaveInfo info;
    info.Stage = 12;
    info.PanelY = 4;
    info.PlayTimeSpeed = 0.75f;
    info.List_Seed = std::vector<ColorType>{ColorType::RED, ColorType::BLUE};
    TutorialPaseInfo pase;
    pase.PaseIndex = 1;
    pase.Points = {{1, 2}, {3, 4}};
    TutorialItemInfo item;
    item.ID = 1001;
    item.Type = TutorialItemType::Animation;
    item.X = -1.5f;
    TutorialOrderInfo order;
    order.Type = "TutorialMove";
    order.addData = "{\"x\": 1}";
    item.TutorialOrders = {order, TutorialOrderInfo{}};
    pase.ItemInfos = std::vector<TutorialItemInfo>{item};
    // The first entry has a parent and the second has none, so both states of the optional member
    // make the round trip.
    pase.ItemParent = TutorialItemInfo{};
    pase.ItemParent->Type = TutorialItemType::Parent;
    info.PaseInfos = {pase, TutorialPaseInfo{}};
    ASSERT_TRUE(DataManager::SaveTutorial(12, info, 0));
    const fs::path file = root / "Assets/Resources/Data/Tutorial/Tutorial_12.txt";
    const std::string text = ReadFile(file);
    ASSERT_EQ(text.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(text.substr(3), DataManager::ToPrettyJson(info));

    // Saving goes to the editor's folder while loading reads the packaged assets, so the test
    // carries the text across itself.
    PutAsset("Data/Tutorial/Tutorial_12", text);  // the loader strips the byte-order mark
    const std::optional<TutorialSaveInfo> back = DataManager::LoadTutorial(12);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, info);
    EXPECT_FALSE(DataManager::LoadTutorial(13));
    EXPECT_FALSE(TutorialSaveInfo{}.List_Seed);
    // An unset optional list is left out of the JSON altogether rather than written as an empty
    // one.
    EXPECT_EQ(DataManager::ToPrettyJson(TutorialSaveInfo{}).find("List_Seed"), std::string::npos);
}

// Every record comes back equal from both JSON forms.
TEST_F(DataManagerTest, EveryRecordRoundTripsThroughBothForms) {
    // Works for any record type with an equality operator. A failed ASSERT returns from the lambda
    // only, so the records after it are still checked.
    auto check = [](const auto& record) {
        using T = std::decay_t<decltype(record)>;
        const auto pretty = DataManager::Deserialize<T>(DataManager::ToPrettyJson(record));
        const auto compact = DataManager::Deserialize<T>(DataManager::Serialize(record));
        ASSERT_TRUE(pretty);
        ASSERT_TRUE(compact);
        EXPECT_EQ(*pretty, record);
        EXPECT_EQ(*compact, record);
        // The compact form must stay on one line. This holds even for RichStage, whose belt cells
        // carry pretty JSON inside a text member, so the line breaks there have to be escaped.
        EXPECT_EQ(DataManager::Serialize(record).find_first_of("\t\r\n"), std::string::npos);
    };
    check(RichStage());
    check(BareStage());
    check(PanelData{PanelType::Ring, 3, -7, "x"});
    check(Pannels{{{PanelType::Jam, -1, 0, ""}}});
    check(ItemData{ItemType::Misson_Food3, ColorType::GREEN, 9});
    check(Items{{ItemData{}, ItemData{ItemType::None, ColorType::Rnd, -1}}});
    check(ConveyerData{2});
    check(ConveyerBeltInfo{ConveyerBeltType::End, ConveyerBeltDir::Right, ConveyerBeltDir::Top, 4});
    MissionInfo goal;
    goal.Copy(MissionInfo{MissionType::Jam, MissionKind::Jam, 12});
    EXPECT_EQ(goal, (MissionInfo{MissionType::Jam, MissionKind::Jam, 12}));
    check(goal);
    WorldData world;
    // "2" goes in before "1", so the insertion order differs from the key order.
    world.m_DicMissionType.Set("2", MissionType::Bear);
    world.m_DicMissionType.Set("1", MissionType::Stele);
    check(world);
    MysteryData mystery;
    mystery.List_Prob[9][20] = 5;
    // The totals are filled in here but are not stored, so the comparison passes only if equality
    // leaves them out.
    mystery.InitTotal();
    check(mystery);
    S_TreeData tree;
    tree.List_Prob[4][14] = 8;
    check(tree);
    TutorialSaveInfo tutorial;
    tutorial.PaseInfos.emplace_back().PanelDefaultParent = TutorialItemInfo{};
    check(tutorial);
}

TEST_F(DataManagerTest, RecordsKeptInTheSecureStore) {
    platform::PlayerPrefs::Close();  // memory only
    const Stage rich = RichStage();
    EXPECT_FALSE(DataManager::LoadStage(std::string("EditStage")));  // never written
    // A stage saved under a name also sets a second key, the name followed by IsSave. Before the
    // first save the fallback passed in comes back.
    EXPECT_FALSE(SecurityPlayerPrefs::GetBool("EditStageIsSave", false));

    ASSERT_TRUE(DataManager::SaveStage(std::string("EditStage"), rich));
    EXPECT_TRUE(SecurityPlayerPrefs::GetBool("EditStageIsSave", false));
    EXPECT_EQ(SecurityPlayerPrefs::GetString("EditStage"), DataManager::ContractionStage(rich));
    const std::optional<Stage> back = DataManager::LoadStage(std::string("EditStage"));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, rich);

    WorldData world;
    world.m_DicMissionType.Set("1", MissionType::Jam);
    ASSERT_TRUE(DataManager::SaveToPlayerPrefs("World", world));
    // Other records are kept as pretty JSON, while a stage is kept in its packed form.
    EXPECT_EQ(SecurityPlayerPrefs::GetString("World"), DataManager::ToPrettyJson(world));
    // Comparing the optional with a plain record checks both at once, since an empty optional
    // equals no record.
    EXPECT_EQ(DataManager::LoadFromPlayerPrefs<WorldData>("World"), world);

    platform::LogCapture log;
    SecurityPlayerPrefs::SetString("EditStage", "not a stage");
    EXPECT_FALSE(DataManager::LoadStage(std::string("EditStage")));
    SecurityPlayerPrefs::SetString("World", "{\"m_DicMissionType\": {\"1\": \"Nope\"}}");
    EXPECT_FALSE(DataManager::LoadFromPlayerPrefs<WorldData>("World"));
    // Unreadable text in the store is logged as a warning, one for each of the two loads, where a
    // bad asset file is logged as an error.
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 2);
    platform::PlayerPrefs::Close();
}
