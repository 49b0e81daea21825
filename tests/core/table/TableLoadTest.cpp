#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "../CoreFixtures.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "platform/store/PlayerPrefs.h"
#include "core/table/TableDataManager.h"
#include "platform/log/Log.h"
#include "platform/store/TextAssets.h"

namespace fs = std::filesystem;
using platform::LogCapture;
using platform::LogLevel;
using Language = TableDataManager::Language;

namespace {

// A private assets folder with the tables each test writes.
class TableLoad : public ::testing::Test {
protected:
    void SetUp() override {
        previousRoot = platform::TextAssets::Root();
        root = fs::temp_directory_path() /
               ("tables_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root / "Table");
        corefix::UsePackagedSettings();  // from the packaged assets, before the tables' folder stands in
        platform::TextAssets::SetRoot(root.string());
        TableDataManager::ResetStatics();
        platform::PlayerPrefs::Close();
    }
    void TearDown() override {
        platform::TextAssets::SetRoot(previousRoot);
        TableDataManager::ResetStatics();
        platform::PlayerPrefs::Close();
        fs::remove_all(root);
    }
    void Write(const std::string& asset, const std::string& text) {
        std::ofstream(root / (asset + ".txt"), std::ios::binary) << text;
    }

    fs::path root;
    std::string previousRoot;
    TableDataManager tables;
};

const std::string kTexts =
    "1|하나|one|いち|one-tw|one-cn|one-hi|one-ar|one-ru|eins|one-pl|un\n"
    "2|둘|two|に|two-tw|two-cn|two-hi|two-ar|two-ru|zwei|two-pl|deux\n";

}  // namespace

TEST_F(TableLoad, ABadRowIsSkippedAndNamedTheRowsAroundItAreKept) {
    Write("Table/1_gateway",
          "0|51|105|1\n"
          "1|x|210|2\n"      // a letter in an integer column
          "2|201|420\n"      // too few fields
          "3|301|630|4|extra\n"
          "\n"
          "4|401|840|5\n");  // after the first empty line: not read
    LogCapture log;
    tables.Load_GateWay();
    ASSERT_EQ(tables.m_GateWay.size(), 2u);
    EXPECT_EQ(tables.m_GateWay[0].stage, 51);
    EXPECT_EQ(tables.m_GateWay[1].index, 3);
    EXPECT_EQ(tables.m_GateWay[1].theme, 4);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("Load_GateWay Table/1_gateway line 1"));
    EXPECT_TRUE(log.Contains("Load_GateWay Table/1_gateway line 2"));
}

TEST_F(TableLoad, AMissingTableLeavesAnEmptyListAndLogs) {
    LogCapture log;
    tables.Load_Achivement();
    EXPECT_TRUE(tables.m_achivement.empty());
    EXPECT_TRUE(log.Contains("Load_Achivement error Table/9_gpgs"));
}

TEST_F(TableLoad, FilledTablesAreReadOnceExceptTheTwoThatAppend) {
    Write("Table/1_gateway", "0|51|105|1\n");
    Write("Table/2_goldbox", "0|5|100\n1|10|120\n");
    Write("Table/20_starreward", "0|10\n");
    for (int i = 0; i < 2; ++i) {
        tables.Load_GateWay();
        tables.Load_GoldBox();
        tables.Load_StartReward();
    }
    EXPECT_EQ(tables.m_GateWay.size(), 1u);
    EXPECT_EQ(tables.m_GoldBoxStage.size(), 4u);
    EXPECT_EQ(tables.m_StarRewardlist.size(), 2u);
}

TEST_F(TableLoad, CarriageReturnsStayInTheLastTextColumnOnly) {
    Write("Table/12_specialitem", "0|1|3000|1.99\r\n1|5|15000|9.99\r\n");
    Write("Table/5_store", "0|0|$1.99|2000|2400\r\n");
    tables.Load_PackageItem();
    tables.Load_Shop();
    ASSERT_EQ(tables.m_packageitem.size(), 2u);
    EXPECT_EQ(tables.m_packageitem[1].glodcnt, 15000);
    EXPECT_EQ(tables.m_packageitem[1].price, "9.99\r");
    ASSERT_EQ(TableDataManager::m_ShopList.size(), 1u);
    EXPECT_EQ(TableDataManager::m_ShopList[0].salegold, 2400);  // the last column is an integer: parsed
}

TEST_F(TableLoad, AdvertBonusDrawsFollowTheRunningSums) {
    Write("Table/17_adbonus", "0|2|row|10\n1|3|bad|x\n2|5|bomb|30\n3|6|rainbow|60\n");
    LogCapture log;
    tables.Load_ADPresent();
    ASSERT_EQ(tables.m_ADPresents.size(), 3u);
    EXPECT_TRUE(log.Contains("Load_Character error : Table/17_adbonus line 1"));
    EXPECT_EQ(tables.m_ADPresents[0].prob_index, 10);
    EXPECT_EQ(tables.m_ADPresents[1].prob_index, 40);
    EXPECT_EQ(tables.m_ADPresents[2].prob_index, 100);
    EXPECT_EQ(ADPresentData::total_prob, 100);  // the sum of the rows kept

    const struct {
        int roll;
        ItemType itemType;
    } draws[] = {{0, ItemType::Line_X},  {9, ItemType::Line_X},   {10, ItemType::Bomb},
                 {39, ItemType::Bomb},   {40, ItemType::Rainbow}, {99, ItemType::Rainbow}};
    for (const auto& d : draws) {
        const ADPresentData* hit = tables.GetADPresent(d.roll);
        ASSERT_NE(hit, nullptr) << d.roll;
        EXPECT_EQ(hit->item_type, d.itemType) << d.roll;
    }
    log.Clear();
    EXPECT_EQ(tables.GetADPresent(100), nullptr);
    EXPECT_TRUE(log.Contains("Index Not Hit"));
}

TEST_F(TableLoad, AdvertBonusRowsThatWouldTakeTheRunningSumOutOfRangeAreSkipped) {
    const struct {
        const char* text;
        std::vector<int> sums;
        std::vector<int> skippedLines;
    } cases[] = {
        {"0|2|a|10\n1|3|b|2147483647\n2|5|c|30\n3|6|d|2147483600\n4|1|e|8\n", {10, 40, 2147483640}, {1, 4}},
        {"0|2|a|2147483647\n1|3|b|1\n2|5|c|0\n", {2147483647, 2147483647}, {1}},
    };
    for (const auto& c : cases) {
        Write("Table/17_adbonus", c.text);
        tables.m_ADPresents.clear();
        LogCapture log;
        tables.Load_ADPresent();
        std::vector<int> sums;
        for (const ADPresentData& a : tables.m_ADPresents) sums.push_back(a.prob_index);
        EXPECT_EQ(sums, c.sums) << c.text;
        EXPECT_EQ(ADPresentData::total_prob, c.sums.back()) << c.text;
        for (int line : c.skippedLines)
            EXPECT_TRUE(log.Contains("Table/17_adbonus line " + std::to_string(line) + ": prob ")) << c.text;
        EXPECT_EQ(log.Count(LogLevel::Error), static_cast<int>(c.skippedLines.size())) << c.text;
    }
}

TEST_F(TableLoad, AdvertBonusRowsNeedAPieceKindAndAWeightOfZeroOrMore) {
    Write("Table/17_adbonus", "0|2|a|10\n1|99|b|10\n2|-1|c|10\n3|5|d|-5\n4|6|e|0\n5|105|f|20\n");
    LogCapture log;
    tables.Load_ADPresent();
    std::vector<int> indices;
    for (const ADPresentData& a : tables.m_ADPresents) indices.push_back(a.index);
    EXPECT_EQ(indices, (std::vector<int>{0, 4, 5}));
    EXPECT_EQ(ADPresentData::total_prob, 30);
    EXPECT_TRUE(log.Contains("line 1: item_type 99 is not a piece kind"));
    EXPECT_TRUE(log.Contains("line 2: item_type -1 is not a piece kind"));
    EXPECT_TRUE(log.Contains("line 3: prob -5 is negative"));
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
}

TEST_F(TableLoad, TextsFollowTheLanguageAndFallBackToEnglish) {
    Write("Table/Text", kTexts);
    TableDataManager::Load_LocalizingTable();
    const struct {
        Language language;
        const char* text;
    } cases[] = {
        {Language::KO, "둘"},    {Language::EN, "two"}, {Language::JA, "に"},  {Language::DE, "zwei"},
        {Language::FR, "deux"},  {Language::ZH_TW, "two"}, {Language::ZH_CN, "two"}, {Language::HI, "two"},
        {Language::AR, "two"},   {Language::RU, "two"}, {Language::PL, "two"},
    };
    for (const auto& c : cases) {
        TableDataManager::currentLanguage = c.language;
        EXPECT_EQ(TableDataManager::GetLocalizeText(2), c.text) << static_cast<int>(c.language);
    }
    LogCapture log;
    EXPECT_EQ(TableDataManager::GetLocalizeText(77), "NULL Data");
    EXPECT_TRUE(log.Contains("77 : Localizing Data NULL"));
}

TEST_F(TableLoad, FirstTextLookUpLoadsWithTheStoredLanguage) {
    Write("Table/Text", kTexts);
    TableDataManager::currentLanguage = Language::EN;
    EXPECT_EQ(TableDataManager::GetLocalizeText(1), "하나");  // nothing stored: Korean
    TableDataManager::ResetStatics();
    SecurityPlayerPrefs::SetInt("CurrenLanguage", static_cast<int>(Language::FR));
    EXPECT_EQ(TableDataManager::GetLocalizeText(1), "un");
}

TEST_F(TableLoad, ABadTextLineIsNamedByItsNumber) {
    Write("Table/Text", "1|a|b|c|d|e|f|g|h|i|j|k\nx|a|b|c|d|e|f|g|h|i|j|k\n2|short\n3|a|b|c|d|e|f|g|h|i|j|k\n");
    LogCapture log;
    TableDataManager::Load_LocalizingTable();
    EXPECT_EQ(TableDataManager::m_LocalizingData.size(), 2u);
    EXPECT_TRUE(log.Contains("Error :1  Load_LocalizingTable"));
    EXPECT_TRUE(log.Contains("Error :2  Load_LocalizingTable"));
}

TEST_F(TableLoad, LanguageCodesMatchExactlyAndAreStoredEitherWay) {
    const struct {
        const char* code;
        Language expected;
    } cases[] = {{"de", Language::DE}, {"DE", Language::DE}, {"zh_CN", Language::ZH_CN}, {"zh-cn", Language::ZH_CN},
                 {"pl", Language::PL}, {"", Language::PL}, {"ko", Language::KO}};
    for (const auto& c : cases) {
        SecurityPlayerPrefs::SetInt("CurrenLanguage", -1);
        TableDataManager::LocalTextSetting(c.code);
        EXPECT_EQ(TableDataManager::currentLanguage, c.expected) << c.code;
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrenLanguage", -1), static_cast<int>(c.expected)) << c.code;
    }
}
