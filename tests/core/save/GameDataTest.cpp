/*
 * Checks how GameData moves between its fields, the key-by-key preference store and the JSON used
 * for the cloud copy. Tests write keys through SecurityPlayerPrefs, load a GameData and compare
 * fields, or save one and read the keys back. Best stars exist in three forms that have to agree:
 * the BestStars dictionary, the digit string BestStartData with one digit per stage, and the
 * record stored for each stage. Tables of keys and member pointers near the end check that every
 * listed key belongs to its own field.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/GameData.h"
#include "core/data/DataManager.h"
#include "../CoreFixtures.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/log/Log.h"

namespace {

// The two callbacks are static and outlive a test, and one test installs a lambda that captures a
// local by reference. They are therefore cleared on both sides of each test, and the store is
// closed as well.
class GameDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        corefix::UsePackagedSettings();
        platform::PlayerPrefs::Close();
        GameData::WorldStageCount = nullptr;
        GameData::CollectionLevelEvent = nullptr;
    }
    void TearDown() override {
        platform::PlayerPrefs::Close();
        GameData::WorldStageCount = nullptr;
        GameData::CollectionLevelEvent = nullptr;
    }
    // Writes through a temporary GameData, so the record reaches the store while the object under
    // test knows nothing of it and has to read it.
    static void StoreRecord(int stage, int bestStars, int bestScore = 0) {
        SSD sd;
        sd.BestStartCnt = bestStars;
        sd.BestScore = bestScore;
        GameData().SSD_Save(stage, sd);
    }
};

}  // namespace

TEST_F(GameDataTest, AFreshInstallLoadsTheDefaults) {
    GameData d;
    // The defaults checked here are those of the load, which differ from a newly constructed
    // object: GamePlayFirst is true after a load but false in a copy built from JSON without that
    // field.
    d.LoadData_PlayerPrefs(false);
    EXPECT_EQ(d.MyGold, 0);
    EXPECT_TRUE(d.GamePlayFirst);
    EXPECT_TRUE(d.Bg_Snd);
    EXPECT_TRUE(d.Effect_Snd);
    EXPECT_EQ(d.Notification, 1);
    EXPECT_EQ(d.DailyDay, -1);
    EXPECT_EQ(d.OpenStageStamina, 5);
    EXPECT_EQ(d.MyMapCount, 1);
    EXPECT_EQ(d.BestStartData, "");
    EXPECT_EQ(d.BestStars.Count(), 0);
    EXPECT_EQ(d.MyItemCnt, (std::vector<int>{0, 0, 0}));
    EXPECT_FALSE(d.LoginChk);
    EXPECT_FALSE(d.AdsFreeChk);
    EXPECT_FALSE(d.DailyDayCheck);
    EXPECT_FALSE(d.Packageitem8buychk);
    EXPECT_EQ(d.CurrentPart, 0);
    EXPECT_EQ(d.CurrentStage, 0);
}

TEST_F(GameDataTest, KeyByKeyWritesAreWhatTheNextLoadSees) {
    SecurityPlayerPrefs::SetInt("MyGold", 1234);
    SecurityPlayerPrefs::SetInt("MyItem1", 7);
    // The keys have to be spelled exactly as here, "CurrenPart" and "GamePalyFirst" included,
    // because the load looks for these very strings and data saved under another spelling would
    // not be found.
    SecurityPlayerPrefs::SetInt("CurrenPart", 1);
    SecurityPlayerPrefs::SetInt("CurrentStage", 12);
    SecurityPlayerPrefs::SetBool("GamePalyFirst", false);
    SecurityPlayerPrefs::SetBool("isBGM", false);
    SecurityPlayerPrefs::SetInt("Login", 1);
    SecurityPlayerPrefs::SetInt("DAILYDAY", 17);
    SecurityPlayerPrefs::SetBool("DAILYCHECKDAY", true);
    SecurityPlayerPrefs::SetInt("GPGSmybestscore", 98765);
    SecurityPlayerPrefs::SetBool("Packageitem3buychk", true);
    SecurityPlayerPrefs::SetInt("Addfreepopupcnt", 2);
    SecurityPlayerPrefs::SetInt("AddGoldLevel", 3);
    SecurityPlayerPrefs::SetInt("isEffect", 0);  // written with the wrong type: reads as the default
    std::vector<std::pair<std::string, int>> events;
    // The kind arrives as a string_view and is copied into a string, so the list does not depend
    // on the caller's buffer.
    GameData::CollectionLevelEvent = [&](std::string_view kind, int level) { events.emplace_back(kind, level); };

    GameData d;
    d.LoadData_PlayerPrefs(false);
    EXPECT_EQ(d.MyGold, 1234);
    EXPECT_EQ(d.MyItemCnt, (std::vector<int>{0, 7, 0}));
    EXPECT_EQ(d.CurrentPart, 1);
    EXPECT_EQ(d.CurrentStage, 12);
    EXPECT_FALSE(d.GamePlayFirst);
    EXPECT_FALSE(d.Bg_Snd);
    EXPECT_TRUE(d.Effect_Snd);
    EXPECT_TRUE(d.LoginChk);
    EXPECT_EQ(d.DailyDay, 17);
    EXPECT_TRUE(d.DailyDayCheck);
    EXPECT_EQ(d.MyBestScore, 98765);
    EXPECT_TRUE(d.Packageitem3buychk);
    EXPECT_EQ(d.AdsFreeDisplayCnt, 2);
    // Loading reports three levels in a fixed order. Only the gold level was stored, so move and
    // score are reported as 0 instead of being left out.
    EXPECT_EQ(events, (std::vector<std::pair<std::string, int>>{{"move", 0}, {"gold", 3}, {"score", 0}}));

    SecurityPlayerPrefs::SetInt("Login", 2);  // only 1 means signed in
    // Loading into the same object again must also turn a flag off, not just on.
    d.LoadData_PlayerPrefs(false);
    EXPECT_FALSE(d.LoginChk);
}

TEST_F(GameDataTest, AStoredPositionIsCarriedOverThePartSizes) {
    // A stage number beyond its part's size moves on into the following parts. The first two parts
    // hold 50 stages each, so part 0, stage 170 becomes 170 - 50 - 50 = stage 70 of part 2. A
    // stage equal to the size stays where it is, as 0/50 shows.
    const struct {
        int part, stage, expectedPart, expectedStage;
    } cases[] = {{0, 51, 1, 1}, {1, 50, 1, 50}, {0, 50, 0, 50}, {0, 170, 2, 70}, {2, 250, 4, 50}, {6, 150, 7, 50}};
    for (const auto& c : cases) {
        SecurityPlayerPrefs::SetInt("CurrenPart", c.part);
        SecurityPlayerPrefs::SetInt("CurrentStage", c.stage);
        GameData d;
        d.LoadData_PlayerPrefs(false);
        EXPECT_EQ(d.CurrentPart, c.expectedPart) << c.part << "/" << c.stage;
        EXPECT_EQ(d.CurrentStage, c.expectedStage) << c.part << "/" << c.stage;
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrentStage", -1), c.stage);  // not written back
    }
}

TEST_F(GameDataTest, StageRecordCountersStartFromZero) {
    GameData d;
    // Each call loads the record, adds one, stores it and returns the new count, so the first call
    // on a stage without a record gives 1.
    EXPECT_EQ(d.SSD_TotalPlayCnt_Plus(3), 1);
    EXPECT_EQ(d.SSD_TotalPlayCnt_Plus(3), 2);
    EXPECT_EQ(d.SSD_TotalClearCnt_Plus(3), 1);
    EXPECT_EQ(d.SSD_TotalFailCnt_Plus(4), 1);
    const SSD three = d.SSD_GetData(3);
    EXPECT_EQ(three.TotalPlayCnt, 2);
    EXPECT_EQ(three.TotalClearCnt, 1);
    EXPECT_EQ(three.TotalFailCnt, 0);
    EXPECT_EQ(three.BestScore, 0);
    // Counting a failure was enough to create the record of stage 4, while stage 5, never touched,
    // has none. SSD_Load reports that as an empty optional.
    ASSERT_TRUE(d.SSD_Load(4).has_value());
    EXPECT_FALSE(d.SSD_Load(5).has_value());

    SecurityPlayerPrefs::SetString("SSD_6", "{not json");
    EXPECT_FALSE(d.SSD_Load(6).has_value());
    EXPECT_EQ(d.SSD_TotalPlayCnt_Plus(6), 1);  // a record that does not read starts anew

    // Capturing starts only here, so the message found must come from the SSD_GetData call below
    // and not from the earlier ones.
    platform::LogCapture log;
    d.SSD_GetData(10003);
    EXPECT_TRUE(log.Contains("GetData : "));
}

TEST_F(GameDataTest, BestStarsNeverFallAndFillFromRecords) {
    StoreRecord(2, 2);
    GameData d;
    EXPECT_EQ(d.GetBestStarCount(2), 2);  // from the record
    EXPECT_EQ(d.GetBestStarCount(9), 0);  // nothing stored: 0, and the entry is added
    EXPECT_TRUE(d.BestStars.ContainsKey("9"));

    d.SetBestStarCount(5, 3, false);
    // The lower value is ignored: stage 5 keeps its 3 stars.
    d.SetBestStarCount(5, 2, false);
    EXPECT_EQ(d.GetBestStarCount(5), 3);
    // Stage n is the digit at index n - 1: the 2 of stage 2 comes second and the 3 of stage 5
    // fifth. The string reaches stage 9 because merely reading that stage added its entry, and
    // stages without an entry are written as 0.
    EXPECT_EQ(SecurityPlayerPrefs::GetString("BestStartData", ""), "020030000");  // stages 1 to 9
}

TEST_F(GameDataTest, StarDigitsAreRebuiltForEveryStageAcrossMapParts) {
    // A player well into the second map part: stages 1..60 with two stars each.
    std::string digits(60, '2');
    // Stage 1 gets a digit of its own, so a rebuild that shifts the string or lowers this stage
    // shows up.
    digits[0] = '3';
    SecurityPlayerPrefs::SetString("BestStartData", digits);
    GameData d;
    d.LoadData_PlayerPrefs(false);
    // No stage record is stored in this test, so the 2 can only come from the loaded digits.
    EXPECT_EQ(d.GetBestStarCount(60), 2);

    d.SetBestStarCount(61, 1, false);  // the first clear of stage 61
    // The new digit goes behind the 60 loaded ones, which all have to survive the rebuild.
    std::string expected = digits + "1";
    EXPECT_EQ(SecurityPlayerPrefs::GetString("BestStartData", ""), expected);
    d.SetBestStarCount(1, 1, false);  // a worse replay of stage 1 changes nothing
    EXPECT_EQ(SecurityPlayerPrefs::GetString("BestStartData", ""), expected);
    d.SetBestStarCount(55, 3, false);
    // Stage 55 sits at index 54; only that digit changes, from 2 to 3.
    expected[54] = '3';
    EXPECT_EQ(d.BestStartData, expected);
}

TEST_F(GameDataTest, TheCloudDigitsComeFromTheStageRecords) {
    StoreRecord(1, 3);
    StoreRecord(2, 1);
    StoreRecord(4, 2);
    // The callback tells how many stages to write. Stages 3 and 5 have no record and become 0, so
    // the records 3, 1 and 2 of stages 1, 2 and 4 give "31020".
    GameData::WorldStageCount = [] { return 5; };
    GameData d;
    // Passing true makes the load build the digits from the stage records instead of the stored
    // string.
    d.LoadData_PlayerPrefs(true);
    EXPECT_EQ(d.BestStartData, "31020");
    EXPECT_EQ(d.BestStars.Count(), 0);  // the dictionary is left alone
}

TEST_F(GameDataTest, CloudJsonRoundTripsAndARestoreRewritesTheStageRecords) {
    GameData d;
    d.LoadData_PlayerPrefs(false);
    d.MyGold = 4321;
    d.MyItemCnt = {1, 2, 3};
    d.LoginChk = true;
    d.Packageitem5buychk = true;
    d.DailyDay = 9;
    d.Stage = 14;
    d.BestStartData = "3210";
    d.BestStars.Set("1", 3);
    d.BestStars.Set("2", 2);

    const std::string text = DataManager::Serialize(d);
    EXPECT_EQ(text.find("sd_key"), std::string::npos);
    // A search from the end limited to position 0 is a starts-with test. It fixes the order of the
    // first fields as well as their values.
    EXPECT_EQ(text.rfind("{\"BestStars\":{\"1\":3,\"2\":2},\"BestStartData\":\"3210\",\"MyGold\":4321,", 0), 0u);
    EXPECT_NE(text.find("\"MyItemCnt\":[1,2,3]"), std::string::npos);
    const std::optional<GameData> copy = DataManager::Deserialize<GameData>(text);
    ASSERT_TRUE(copy.has_value());
    // Serializing the copy again and comparing the texts covers every field that is written,
    // without naming them one by one.
    EXPECT_EQ(DataManager::Serialize(*copy), text);

    GameData empty;
    EXPECT_EQ(DataManager::Serialize(empty).find("BestStartData"), std::string::npos);  // empty text left out

    // Differs from the cloud copy in both values, so the loop below can tell a replaced record
    // from a merged one: stage 2 must end with 2 stars and a score of 0.
    StoreRecord(2, 3, 5000);  // a local record the restore replaces
    GameData restored = *copy;
    restored.MyItemCnt = {5};  // a short booster list stores zeros for the rest
    restored.SaveData_PlayerPrefs();
    // The digits of "3210", one per stage. Stage 4 has a 0 and still reads back as a record with
    // no stars.
    const int expectedStars[] = {3, 2, 1, 0};
    for (int stage = 1; stage <= 4; ++stage) {
        const SSD sd = restored.SSD_GetData(stage);
        EXPECT_EQ(sd.BestStartCnt, expectedStars[stage - 1]) << stage;
        EXPECT_EQ(sd.BestScore, 0) << stage;
    }
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyItem0", -1), 5);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyItem2", -1), 0);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("Login", -1), 1);

    GameData reloaded;
    reloaded.LoadData_PlayerPrefs(false);
    EXPECT_EQ(reloaded.MyGold, 4321);
    EXPECT_TRUE(reloaded.Packageitem5buychk);
    EXPECT_EQ(reloaded.DailyDay, 9);
    EXPECT_EQ(reloaded.Stage, 14);
    EXPECT_EQ(reloaded.BestStartData, "3210");
    // The dictionary held only stages 1 and 2, so the star of stage 3 can only stem from the
    // digits.
    EXPECT_EQ(reloaded.GetBestStarCount(3), 1);
}

TEST_F(GameDataTest, ACloudCopyWithoutFieldsKeepsTheConstructorDefaults) {
    // The field the class does not know is skipped, even though its value is an array.
    const std::optional<GameData> copy = DataManager::Deserialize<GameData>(R"({"MyGold":10,"Unknown":[1]})");
    ASSERT_TRUE(copy.has_value());
    EXPECT_EQ(copy->MyGold, 10);
    EXPECT_EQ(copy->MyMapCount, 1);
    EXPECT_FALSE(copy->GamePlayFirst);
    // Nothing fills the booster list here, whereas a load from the store always gives three
    // counts. Code that indexes it has to allow for an empty list.
    EXPECT_TRUE(copy->MyItemCnt.empty());
    // A value of the wrong type rejects the whole text; no partly filled object comes back.
    EXPECT_FALSE(DataManager::Deserialize<GameData>(R"({"MyGold":"ten"})").has_value());
}

TEST_F(GameDataTest, CollectionDataWritesItsEightCountersOnly) {
    GameData d;
    d.AddMoveLevel = 1;
    d.AddGoldLevel = 2;
    d.AddScoreLevel = 3;
    d.AddPanelLevel = 4;
    d.Normal = 5;
    d.Stage = 6;
    d.Making = 7;
    d.Challenge = 8;
    d.MyGold = 99;
    d.SaveCollectionData();
    const char* keys[] = {"AddMoveLevel", "AddGoldLevel", "AddScoreLevel", "AddPanelLevel",
                          "Normal",       "Stage",        "Making",        "Challenge"};
    // The fields were given 1 to 8 in the order of this list, so a swapped pair of keys would
    // show.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(SecurityPlayerPrefs::GetInt(keys[i], -1), i + 1) << keys[i];
    // The fallback of -1 comes back, so the gold key was not written at all.
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", -1), -1);
}

namespace {

struct IntKey {
    const char* key;
    // A pointer to member lets one loop read or write a different field for each row, applied with
    // the .* operator.
    int GameData::*field;
};
struct BoolKey {
    const char* key;
    bool GameData::*field;
    bool fallback;  // what a fresh install loads
};

// Every int field with its own key (the booster counts are checked apart).
const IntKey kIntKeys[] = {
    {"MyGold", &GameData::MyGold}, {"MyStar", &GameData::MyStar}, {"MyRewardStar", &GameData::MyRewardStar},
    {"MyPoint", &GameData::MyPoint}, {"MyKLPoint", &GameData::MyKLPoint}, {"CurrenPart", &GameData::CurrentPart},
    {"CurrentStage", &GameData::CurrentStage}, {"nowmissionlevel", &GameData::NowMissionLevel},
    {"Addfreepopupcnt", &GameData::AdsFreeDisplayCnt}, {"FreeRewardnowindex", &GameData::FreeRewardnowindex},
    {"AcvStageIndex", &GameData::AcvStageIndex}, {"AcvStarIndex", &GameData::AcvStarIndex},
    {"AcvComboIndex", &GameData::AcvComboIndex}, {"AcvScoreIndex", &GameData::AcvScoreIndex},
    {"GPGSmybestscore", &GameData::MyBestScore}, {"notification", &GameData::Notification},
    {"DAILYDAY", &GameData::DailyDay}, {"HotTimeDay", &GameData::HotTimeDay},
    {"OpenStageStamina", &GameData::OpenStageStamina}, {"AddMoveLevel", &GameData::AddMoveLevel},
    {"AddGoldLevel", &GameData::AddGoldLevel}, {"AddScoreLevel", &GameData::AddScoreLevel},
    {"AddPanelLevel", &GameData::AddPanelLevel}, {"Normal", &GameData::Normal}, {"Stage", &GameData::Stage},
    {"Making", &GameData::Making}, {"Challenge", &GameData::Challenge},
    {"PopularCollctionCount", &GameData::PopularCollctionCount}, {"RetentionCount", &GameData::RetentionCount},
    {"RetentionDay", &GameData::RetentionDay}, {"RetentionMonth", &GameData::RetentionMonth},
};

// Every bool field stored as a bool.
const BoolKey kBoolKeys[] = {
    {"GamePalyFirst", &GameData::GamePlayFirst, true}, {"addfreechk", &GameData::AdsFreeChk, false},
    {"raterecodechk", &GameData::RateRecodeChk, false}, {"sharechk", &GameData::sharechk, false},
    {"beforesupersale", &GameData::BeforeSuperSale, false}, {"isBGM", &GameData::Bg_Snd, true},
    {"isEffect", &GameData::Effect_Snd, true}, {"Packageitem1buychk", &GameData::Packageitem1buychk, false},
    {"Packageitem2buychk", &GameData::Packageitem2buychk, false},
    {"Packageitem3buychk", &GameData::Packageitem3buychk, false},
    {"Packageitem4buychk", &GameData::Packageitem4buychk, false},
    {"Packageitem5buychk", &GameData::Packageitem5buychk, false},
    {"Packageitem6buychk", &GameData::Packageitem6buychk, false},
    {"Packageitem7buychk", &GameData::Packageitem7buychk, false},
    {"Packageitem8buychk", &GameData::Packageitem8buychk, false},
    {"DAILYCHECKDAY", &GameData::DailyDayCheck, false}, {"HotTimeHour1", &GameData::HotTimeHour1, false},
    {"HotTimeHour2", &GameData::HotTimeHour2, false}, {"HotTimeHour3", &GameData::HotTimeHour3, false},
    {"ItemCovers1", &GameData::ItemCovers1, false}, {"ItemCovers2", &GameData::ItemCovers2, false},
    {"ItemCovers3", &GameData::ItemCovers3, false}, {"FirstUpLoad", &GameData::FirstUpLoad, false},
};

// A distinct value per int key, small enough that the stored position needs no carrying over the part sizes.
int ValueOf(size_t row) { return 2 + static_cast<int>(row) * 3; }

}  // namespace

TEST_F(GameDataTest, EveryIntKeyLoadsIntoAndSavesFromItsOwnField) {
    // Row 0 gets 2, row 1 gets 5 and so on, so two swapped keys cannot go unnoticed. The stored
    // stage is row 6 and gets 20, which fits within its part.
    for (size_t i = 0; i < std::size(kIntKeys); ++i) SecurityPlayerPrefs::SetInt(kIntKeys[i].key, ValueOf(i));
    for (int b = 0; b < 3; ++b) SecurityPlayerPrefs::SetInt("MyItem" + std::to_string(b), 90 + b);
    SecurityPlayerPrefs::SetString("BestStartData", "312");
    GameData loaded;
    loaded.LoadData_PlayerPrefs(false);
    for (size_t i = 0; i < std::size(kIntKeys); ++i) EXPECT_EQ(loaded.*kIntKeys[i].field, ValueOf(i)) << kIntKeys[i].key;
    EXPECT_EQ(loaded.MyItemCnt, (std::vector<int>{90, 91, 92}));
    EXPECT_EQ(loaded.BestStartData, "312");

    // Clears the keys written for the load, so the second half sees only what the save wrote. The
    // added 500 also keeps the saved values apart from the loaded ones.
    platform::PlayerPrefs::DeleteAll();
    GameData saved;
    // Saving does not carry the position over the part sizes: the stage, 500 + 20, has to be
    // stored as 520.
    for (size_t i = 0; i < std::size(kIntKeys); ++i) saved.*kIntKeys[i].field = 500 + ValueOf(i);
    saved.MyItemCnt = {70, 71, 72};
    saved.SaveData_PlayerPrefs();
    for (size_t i = 0; i < std::size(kIntKeys); ++i)
        EXPECT_EQ(SecurityPlayerPrefs::GetInt(kIntKeys[i].key, -1), 500 + ValueOf(i)) << kIntKeys[i].key;
    for (int b = 0; b < 3; ++b) EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyItem" + std::to_string(b), -1), 70 + b);
}

TEST_F(GameDataTest, EveryBoolKeyLoadsIntoAndSavesFromItsOwnFieldAlone) {
    // One key at a time holds the value a fresh install does not load: only its own field may follow it.
    for (const BoolKey& flipped : kBoolKeys) {
        SCOPED_TRACE(flipped.key);
        platform::PlayerPrefs::DeleteAll();
        SecurityPlayerPrefs::SetBool(flipped.key, !flipped.fallback);
        GameData loaded;
        loaded.LoadData_PlayerPrefs(false);
        // Rows are compared by address, so exactly one row expects the changed value and all
        // others their fallback.
        for (const BoolKey& k : kBoolKeys)
            EXPECT_EQ(loaded.*k.field, &k == &flipped ? !k.fallback : k.fallback) << "field of " << k.key;
        // LoginChk is checked apart because it is stored as an int and so is not in the table.
        EXPECT_FALSE(loaded.LoginChk);

        platform::PlayerPrefs::DeleteAll();
        GameData saved;
        // Every field is set explicitly, because the constructor's values need not match the
        // load's fallbacks.
        for (const BoolKey& k : kBoolKeys) saved.*k.field = &k == &flipped ? !k.fallback : k.fallback;
        saved.SaveData_PlayerPrefs();
        for (const BoolKey& k : kBoolKeys)
            EXPECT_EQ(SecurityPlayerPrefs::GetBool(k.key, k.fallback), &k == &flipped ? !k.fallback : k.fallback)
                << "key " << k.key;
        // Signed out is written as an explicit 0; a missing key would read as -1 here.
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("Login", -1), 0);
    }
    // Signed in is stored as the int 1.
    platform::PlayerPrefs::DeleteAll();
    GameData saved;
    saved.LoginChk = true;
    saved.SaveData_PlayerPrefs();
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("Login", -1), 1);
    GameData loaded;
    loaded.LoadData_PlayerPrefs(false);
    EXPECT_TRUE(loaded.LoginChk);
}
