/*
 * Feeds small hand-written tables to TableDataManager and checks the rows it keeps, the values it
 * derives and what it logs. A test writes pipe-separated text into a temporary assets folder,
 * calls one loader and then reads the public lists. Some of that state is static (the shop list,
 * the texts, the current language, the advert bonus total), so it outlives a fixture and has to be
 * reset around each test. The last part turns rows back into strings to compare them column by
 * column with the text they came from.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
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
    // The old root is saved before SetRoot replaces it, since TearDown has to put it back. The
    // statics are reset because an earlier test in the same process may have filled them, and a
    // list that is already filled may not be read again.
    void SetUp() override {
        previousRoot = platform::TextAssets::Root();
        // The process id and the test name together keep test processes that run at the same time
        // out of each other's folders.
        root = fs::temp_directory_path() /
               ("tables_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root / "Table");
        corefix::UsePackagedSettings();  // from the packaged assets, before the tables' folder stands in
        platform::TextAssets::SetRoot(root.string());
        TableDataManager::ResetStatics();
        platform::PlayerPrefs::Close();
    }
    // The root is pointed back before the folder is deleted, so the asset root does not go on
    // naming a folder that is gone.
    void TearDown() override {
        platform::TextAssets::SetRoot(previousRoot);
        TableDataManager::ResetStatics();
        platform::PlayerPrefs::Close();
        fs::remove_all(root);
    }
    // The asset name carries its own "Table/" prefix, which is why SetUp creates that subfolder:
    // an ofstream does not create folders. Binary mode keeps carriage returns and zero bytes as
    // the test wrote them. The stream is a temporary, so the file is flushed and closed when the
    // statement ends, before a loader opens it.
    void Write(const std::string& asset, const std::string& text) {
        std::ofstream(root / (asset + ".txt"), std::ios::binary) << text;
    }

    fs::path root;
    std::string previousRoot;
    TableDataManager tables;
};

// Column order is index, Korean, English, Japanese, zh_TW, zh_CN, hi, ar, ru, de, pl, fr, the same
// order as in the LocalizingT overload of Fields below.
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

// Three texts give no rows: an empty file, a lone line break, and a row standing behind an empty
// first line, because reading ends at the first empty line. Each must give exactly one warning
// with the asset name and its path. The list stays empty, so the same object can load again in the
// next pass.
TEST_F(TableLoad, AnEmptyTableSaysSoByName) {
    for (const char* text : {"", "\n", "\n0|51|105|1\n"}) {
        Write("Table/1_gateway", text);
        LogCapture log;
        tables.Load_GateWay();
        EXPECT_TRUE(tables.m_GateWay.empty());
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << text;
        EXPECT_TRUE(log.Contains("Table/1_gateway (" + platform::TextAssets::PathOf("Table/1_gateway") +
                                 "): the table is empty"))
            << log.Text();
    }
    // The counterpart: a table with one good row must not raise the warning.
    Write("Table/2_goldbox", "0|5|100\n");
    LogCapture log;
    tables.Load_GoldBox();
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(TableLoad, AFieldIsQuotedPrintablyInTheError) {
    // The length is given because the text holds a zero byte, at which a plain C string would end.
    // The 15 counts the escape byte and the zero byte as one character each, and the final line
    // break.
    Write("Table/1_gateway", std::string("0|5\x1b[2J\0|105|1\n", 15));
    LogCapture log;
    tables.Load_GateWay();
    // Columns count from zero too, so column 1 is the second field. Control bytes appear as \x and
    // two hex digits, which keeps the escape sequence from acting on a terminal that shows the
    // log.
    EXPECT_TRUE(log.Contains("column 1 is not an integer: \"5\\x1b[2J\\x00\"")) << log.Text();
}

// A second Load_GateWay finds its list filled and leaves the one row alone. Load_GoldBox and
// Load_StartReward add their rows again on each call, so two passes turn 2 rows into 4 and 1 row
// into 2. Callers of those two must not load twice unless they want duplicates.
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

// Rows are split at the line feed only, so with Windows line ends the carriage return belongs to
// the last field. A text column keeps it, hence the price "9.99\r", while an integer column
// accepts surrounding white space and reads "2400\r" as 2400.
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

// prob_index is the sum of the weights up to and including its row, over the kept rows: 10, then
// 10 + 30 = 40, then 40 + 60 = 100. The bad row adds nothing. A roll hits the first row whose sum
// is greater than it, so 0 to 9 give Line_X, 10 to 39 Bomb and 40 to 99 Rainbow.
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

    // The rolls sit on both sides of each boundary, where a comparison that is off by one would
    // show.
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
    // Valid rolls run from 0 to total_prob - 1. A roll equal to the total hits no row and gives a
    // null pointer with a log entry, so callers have to check the result.
    EXPECT_EQ(tables.GetADPresent(100), nullptr);
    EXPECT_TRUE(log.Contains("Index Not Hit"));
}

// A row is dropped when adding its weight would pass the largest int, 2147483647, and later rows
// go on from the last good sum. In the first case 10 + 2147483647 is too large, 10 + 30 gives 40,
// 40 + 2147483600 gives 2147483640, and 8 more would be one too many. In the second the limit
// itself is allowed, and a weight of 0 still fits on top of it.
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
        // The list has to be emptied, because a filled one is not read again. total_prob is static
        // and still holds the previous case's sum, so the expected values also show that a load
        // starts its sum afresh.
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

// A booster prize of the balloon names its booster by the digits of its kind; a kind without them (or naming no
// booster 1 to 3) is refused with its line, and prizes of the other kinds need no digits.
TEST_F(TableLoad, BalloonBoosterPrizesWithoutABoosterNumberAreRefused) {
    // Type 1 marks a booster here. "booster_02" counts as 2 and "b3" as 3, so a leading zero does
    // no harm, while 7 and 0 are digits outside the range. "gold" and "moves" have no digits but
    // pass, as their types are 0 and 2.
    Write("Table/16_freeBox",
          "0|0|gold|50|30|0\n1|1|hammer|1|15|0\n2|1|booster_02|1|10|0\n3|1|item_7|1|5|0\n4|1|item_0|1|5|0\n"
          "5|2|moves|3|20|70\n6|1|b3|5|1|0\n");
    LogCapture log;
    tables.Load_FreeBoxReward();
    std::vector<int> indices;
    for (const FreeBox& f : tables.m_FreeBoxlist) indices.push_back(f.index);
    EXPECT_EQ(indices, (std::vector<int>{0, 2, 5, 6}));
    EXPECT_TRUE(log.Contains("Table/16_freeBox line 1: booster kind 'hammer' names no booster 1 to 3"));
    EXPECT_TRUE(log.Contains("line 3: booster kind 'item_7'"));
    EXPECT_TRUE(log.Contains("line 4: booster kind 'item_0'"));
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
}

TEST_F(TableLoad, AdvertBonusRowsNeedAPieceKindAndAWeightOfZeroOrMore) {
    // Piece kinds are not one unbroken range: 105 is accepted while 99 is refused. A weight of 0
    // keeps its row in the list although no roll can land on it.
    Write("Table/17_adbonus", "0|2|a|10\n1|99|b|10\n2|-1|c|10\n3|5|d|-5\n4|6|e|0\n5|105|f|20\n");
    LogCapture log;
    tables.Load_ADPresent();
    std::vector<int> indices;
    for (const ADPresentData& a : tables.m_ADPresents) indices.push_back(a.index);
    EXPECT_EQ(indices, (std::vector<int>{0, 4, 5}));
    // Only kept rows count: 10 + 0 + 20.
    EXPECT_EQ(ADPresentData::total_prob, 30);
    EXPECT_TRUE(log.Contains("line 1: item_type 99 is not a piece kind"));
    EXPECT_TRUE(log.Contains("line 2: item_type -1 is not a piece kind"));
    EXPECT_TRUE(log.Contains("line 3: prob -5 is negative"));
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
}

// KO, EN, JA, DE and FR have texts of their own. The other languages get the English text even
// though their columns are filled, as the "two-tw" style entries show.
TEST_F(TableLoad, TextsFollowTheLanguageAndFallBackToEnglish) {
    Write("Table/Text", kTexts);
    // The table is loaded before a language is assigned, because a look-up that has to load the
    // table itself takes the language from the stored setting.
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
        // The language is applied at look-up, so changing it needs no reload.
        TableDataManager::currentLanguage = c.language;
        EXPECT_EQ(TableDataManager::GetLocalizeText(2), c.text) << static_cast<int>(c.language);
    }
    LogCapture log;
    // An unknown index gives a placeholder text and a log entry, not an empty string or an
    // exception.
    EXPECT_EQ(TableDataManager::GetLocalizeText(77), "NULL Data");
    EXPECT_TRUE(log.Contains("77 : Localizing Data NULL"));
}

TEST_F(TableLoad, FirstTextLookUpLoadsWithTheStoredLanguage) {
    Write("Table/Text", kTexts);
    // This value is meant to be lost: the look-up finds no texts, loads them and replaces the
    // language with the stored one, or with Korean when none is stored.
    TableDataManager::currentLanguage = Language::EN;
    EXPECT_EQ(TableDataManager::GetLocalizeText(1), "하나");  // nothing stored: Korean
    // Without the reset the texts would still be loaded and the setting stored next would not be
    // read.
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

// The current language carries over from one case to the next, so the order of the cases matters.
// The empty code is expected to leave PL, set by the case before it; "DE" and "zh-cn" likewise
// follow the exact code and expect the language already set.
TEST_F(TableLoad, LanguageCodesMatchExactlyAndAreStoredEitherWay) {
    const struct {
        const char* code;
        Language expected;
    } cases[] = {{"de", Language::DE}, {"DE", Language::DE}, {"zh_CN", Language::ZH_CN}, {"zh-cn", Language::ZH_CN},
                 {"pl", Language::PL}, {"", Language::PL}, {"ko", Language::KO}};
    for (const auto& c : cases) {
        // Storing -1 first proves that each call writes the setting, even when the language does
        // not change.
        SecurityPlayerPrefs::SetInt("CurrenLanguage", -1);
        TableDataManager::LocalTextSetting(c.code);
        EXPECT_EQ(TableDataManager::currentLanguage, c.expected) << c.code;
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrenLanguage", -1), static_cast<int>(c.expected)) << c.code;
    }
}

namespace {

// Gives a row's fields as strings in the table's column order. The general template has no body,
// so a row type without its own specialization fails to build instead of being compared wrongly.
template <class Row>
std::vector<std::string> Fields(const Row& r);
using S = std::vector<std::string>;
std::string N(int v) { return std::to_string(v); }
template <> S Fields(const GateWay& r) { return {N(r.index), N(r.stage), N(r.needstar), N(r.theme)}; }
template <> S Fields(const GoldBoxStage& r) { return {N(r.index), N(r.stage), N(r.gold)}; }
template <> S Fields(const DailyReward& r) { return {N(r.index), N(r.type), N(r.reward1), N(r.reward2)}; }
template <> S Fields(const ShopList& r) { return {N(r.index), N(r.saletype), r.price, N(r.gold), N(r.salegold)}; }
// The item array takes up three separate columns of the table.
template <> S Fields(const MissionGold& r) {
    return {N(r.index), N(r.theme), N(r.rewardgold), N(r.item[0]), N(r.item[1]), N(r.item[2])};
}
template <> S Fields(const BuyPrice& r) { return {N(r.index), r.type, N(r.typeindex), N(r.buyprice)}; }
template <> S Fields(const GPGSAchivement& r) { return {N(r.index), N(r.point), N(r.type), N(r.value)}; }
template <> S Fields(const FreeReward& r) { return {N(r.index), N(r.cooltime), N(r.type), N(r.kind), N(r.reward)}; }
template <> S Fields(const Packageitem& r) { return {N(r.index), N(r.itemcnt), N(r.glodcnt), r.price}; }
template <> S Fields(const ItemLimit& r) {
    return {N(r.index), N(r.type), N(r.itemIndex), N(r.openStage), N(r.price)};
}
template <> S Fields(const RankingrReward& r) {
    return {N(r.index), N(r.type), N(r.rank), N(r.mapRewardGold), N(r.gold), N(r.star), N(r.point)};
}
template <> S Fields(const Collection& r) {
    return {N(r.index),  N(r.type),      N(r.reward), N(r.level), N(r.stage),
            N(r.making), N(r.challenge), N(r.normal), r.icon,     N(r.textindx)};
}
template <> S Fields(const FreeBox& r) {
    return {N(r.index), N(r.type), r.kind, N(r.reward), N(r.rate1), N(r.rate2)};
}
// prob_index is left out because the loader computes it; only values that stand in the file belong
// here.
template <> S Fields(const ADPresentData& r) {
    return {N(r.index), N(static_cast<int>(r.item_type)), r.decs, N(r.prob)};
}
template <> S Fields(const Rating& r) { return {N(r.index), N(r.rating)}; }
template <> S Fields(const StarReward& r) { return {N(r.index), N(r.value)}; }
template <> S Fields(const LocalizingT& r) {
    return {N(r.index), r.kor, r.eng, r.ja, r.zh_TW, r.zh_CN, r.hi, r.ar, r.ru, r.de, r.pl, r.fr};
}

// Ties a table to a sample row and its loader. Since the values in a row differ, two swapped
// columns cannot compare as equal.
struct ColumnCase {
    const char* asset;
    const char* row;  // one value per column, no two alike
    std::function<S(TableDataManager&)> load;  // loads the table, gives the first row's fields in column order
};

// For lists that belong to a TableDataManager object. The member pointers are captured by copy, as
// the function runs after Loader has returned. An empty list gives no fields, so a rejected row
// shows up as a failed comparison and front() is not called on an empty vector.
template <class Row>
std::function<S(TableDataManager&)> Loader(void (TableDataManager::*load)(), std::vector<Row> TableDataManager::*list) {
    return [=](TableDataManager& t) {
        (t.*load)();
        const std::vector<Row>& rows = t.*list;
        return rows.empty() ? S{} : Fields(rows.front());
    };
}
// For static lists such as m_ShopList: the address of a static member is an ordinary pointer, and
// that selects this overload.
template <class Row>
std::function<S(TableDataManager&)> Loader(void (TableDataManager::*load)(), std::vector<Row>* list) {
    return [=](TableDataManager& t) {
        (t.*load)();
        return list->empty() ? S{} : Fields(list->front());
    };
}

}  // namespace

TEST_F(TableLoad, EveryColumnOfEveryTableLandsInItsOwnField) {
    using T = TableDataManager;
    // The rows also have to pass the loaders' own checks: 23 is accepted as a piece kind, and the
    // balloon row has type 162, so its "gold" needs no booster number.
    const ColumnCase cases[] = {
        {"Table/1_gateway", "11|12|13|14", Loader(&T::Load_GateWay, &T::m_GateWay)},
        {"Table/2_goldbox", "21|22|23", Loader(&T::Load_GoldBox, &T::m_GoldBoxStage)},
        {"Table/4_daily_reward", "41|42|43|44", Loader(&T::Load_DailyReward, &T::m_DailyReward)},
        {"Table/5_store", "51|52|$5.3|54|55", Loader(&T::Load_Shop, &T::m_ShopList)},
        {"Table/7_mission", "71|72|73|74|75|76", Loader(&T::Load_MissionGold, &T::m_missiongold)},
        {"Table/8_buyprice", "81|gold|83|84", Loader(&T::Load_BuyGold, &T::m_buyprice)},
        {"Table/9_gpgs", "91|92|3|94", Loader(&T::Load_Achivement, &T::m_achivement)},
        {"Table/11_freecoin", "111|112|113|114|115", Loader(&T::Load_FreeCoinReward, &T::m_FreeRewardlist)},
        {"Table/12_specialitem", "121|122|123|12.4", Loader(&T::Load_PackageItem, &T::m_packageitem)},
        {"Table/13_itemlimit", "131|132|133|134|135", Loader(&T::Load_ItemLimit, &T::m_ItemLimit)},
        {"Table/14_rankingreward", "141|142|143|144|145|146|147",
         Loader(&T::Load_RankingrReward, &T::m_RankingrReward)},
        {"Table/15_collection", "151|152|153|154|155|156|157|158|icon_159|160",
         Loader(&T::Load_Collection, &T::m_Collection)},
        {"Table/16_freeBox", "161|162|gold|164|165|166", Loader(&T::Load_FreeBoxReward, &T::m_FreeBoxlist)},
        {"Table/17_adbonus", "171|23|bomb gift|174", Loader(&T::Load_ADPresent, &T::m_ADPresents)},
        {"Table/18_rating", "181|182", Loader(&T::Load_Rating, &T::m_Ratings)},
        {"Table/20_starreward", "201|202", Loader(&T::Load_StartReward, &T::m_StarRewardlist)},
        {"Table/Text", "7|ko|en|ja|tw|cn|hi|ar|ru|de|pl|fr",
         [](T&) {
             // Load_LocalizingTable is static and does not fit the member function pointer that
             // Loader takes, so this case calls it directly.
             T::Load_LocalizingTable();
             return T::m_LocalizingData.empty() ? S{} : Fields(T::m_LocalizingData.front());
         }},
    };
    for (const ColumnCase& c : cases) {
        SCOPED_TRACE(c.asset);
        Write(c.asset, std::string(c.row) + "\n");
        S expected;
        std::string field;
        // The expected fields come from the sample row itself. getline would drop an empty field
        // after a final bar, so a sample row must not end with one.
        for (std::istringstream in(c.row); std::getline(in, field, '|');) expected.push_back(field);
        EXPECT_EQ(c.load(tables), expected);
    }
}
