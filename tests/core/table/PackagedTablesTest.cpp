/*
 * Loads the game's shipped tables with the real loaders and checks the promises that game code
 * relies on: row positions, order, ranges, and texts that exist. SetUp loads them anew for each
 * test, partly into the member t and partly into statics of TableDataManager, and keeps what was
 * logged on the way. Most checks then walk the rows; texts are looked up by number through Text().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "core/table/TableDataManager.h"
#include "core/table/rows/AchievementType.h"
#include "platform/log/Log.h"
#include "platform/store/TextAssets.h"

using platform::LogCapture;
using platform::LogLevel;

namespace {

// The tables the game ships, loaded from the source assets folder.
class PackagedTables : public ::testing::Test {
protected:
    void SetUp() override {
        // The asset root is shared by the whole test program, so the old one is kept for TearDown
        // to put back.
        previousRoot = platform::TextAssets::Root();
        platform::TextAssets::SetRoot(TL_SOURCE_ASSETS);
        // The shop, item limit and localizing tables are static and may still hold rows from an
        // earlier load.
        TableDataManager::ResetStatics();
        // Started just before the loads and copied into errors after the last one, because the
        // capture ends with this function.
        LogCapture log;
        t.Load_GateWay();
        t.Load_GoldBox();
        t.Load_Shop();
        t.Load_DailyReward();
        t.Load_FoodTruck();
        t.Load_MissionGold();
        t.Load_BuyGold();
        t.Load_Achivement();
        t.Load_FreeCoinReward();
        t.Load_PackageItem();
        t.Load_ItemLimit();
        t.Load_RankingrReward();
        t.Load_Collection();
        t.Load_FreeBoxReward();
        t.Load_Rating();
        t.Load_ADPresent();
        t.Load_StartReward();
        TableDataManager::Load_LocalizingTable();
        errors = log.Text();
    }
    void TearDown() override {
        platform::TextAssets::SetRoot(previousRoot);
        TableDataManager::ResetStatics();
    }
    // Searches by the row's own number, not by its position. The pointer leads into the static
    // table, so it is valid only until the table is reset or loaded again.
    const LocalizingT* Text(int number) const {
        for (const LocalizingT& row : TableDataManager::m_LocalizingData)
            if (row.index == number) return &row;
        return nullptr;
    }

    TableDataManager t;
    std::string errors;
    std::string previousRoot;
};

template <class Row>
bool IndexedInOrder(const std::vector<Row>& rows) {
    // A row lost in the middle shows up as a shift: without row 3, the row at position 3 carries
    // index 4. An empty table counts as in order.
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].index != static_cast<int>(i)) return false;
    return true;
}

}  // namespace

TEST_F(PackagedTables, EveryTableParsesWithoutASkippedRow) {
    EXPECT_EQ(errors, "");
    EXPECT_TRUE(IndexedInOrder(t.m_GateWay));
    EXPECT_TRUE(IndexedInOrder(t.m_GoldBoxStage));
    EXPECT_TRUE(IndexedInOrder(TableDataManager::m_ShopList));
    EXPECT_TRUE(IndexedInOrder(t.m_DailyReward));
    EXPECT_TRUE(IndexedInOrder(t.m_Foodtruck));
    EXPECT_TRUE(IndexedInOrder(t.m_missiongold));
    EXPECT_TRUE(IndexedInOrder(t.m_buyprice));
    EXPECT_TRUE(IndexedInOrder(t.m_achivement));
    EXPECT_TRUE(IndexedInOrder(t.m_FreeRewardlist));
    EXPECT_TRUE(IndexedInOrder(t.m_packageitem));
    EXPECT_TRUE(IndexedInOrder(TableDataManager::m_ItemLimit));
    EXPECT_TRUE(IndexedInOrder(t.m_RankingrReward));
    EXPECT_TRUE(IndexedInOrder(t.m_Collection));
    EXPECT_TRUE(IndexedInOrder(t.m_FreeBoxlist));
    EXPECT_TRUE(IndexedInOrder(t.m_Ratings));
    EXPECT_TRUE(IndexedInOrder(t.m_ADPresents));
    EXPECT_TRUE(IndexedInOrder(t.m_StarRewardlist));
    // Text rows are looked up by number, so no unbroken numbering is asked of them, only that
    // there are some.
    EXPECT_FALSE(TableDataManager::m_LocalizingData.empty());
}

TEST_F(PackagedTables, RowsTheGameReadsByPositionArePresent) {
    EXPECT_EQ(TableDataManager::m_ShopList.size(), 7u);  // six gold packs, then remove-adverts
    EXPECT_GE(t.m_DailyReward.size(), 11u);              // the daily draw takes rows 0 to 10
    // Has to stop the test when rows are missing, because the next line reads up to position 13.
    ASSERT_GE(t.m_buyprice.size(), 14u);                 // continues 1-3, boosters 4-6, star gold 7-9, truck 11, gate 13
    for (int row : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13}) EXPECT_GT(t.m_buyprice[row].buyprice, 0) << row;
    EXPECT_EQ(t.m_packageitem.size(), 8u);               // two package popups of four rows
    EXPECT_EQ(t.m_missiongold.size(), 7u);               // one per map part
    // Counts the entries above zero; the others stand for boosters not given.
    for (const MissionGold& m : t.m_missiongold)         // the reward popup lists exactly two boosters
        EXPECT_EQ(std::count_if(m.item.begin(), m.item.end(), [](int n) { return n > 0; }), 2) << m.index;
    for (const FreeReward& f : t.m_FreeRewardlist) {
        EXPECT_GT(f.cooltime, 0);
        // The range of kind is checked for type 1 rows alone; other types are left unchecked.
        if (f.type == 1) {
            EXPECT_TRUE(f.kind >= 1 && f.kind <= 3) << f.index;
        }
    }
    for (const DailyReward& d : t.m_DailyReward) {
        if (d.type == 1) {
            EXPECT_TRUE(d.reward1 >= 0 && d.reward1 <= 2) << d.index;
        }
    }
    // Tested first because an empty list would also count as sorted.
    ASSERT_FALSE(t.m_StarRewardlist.empty());
    EXPECT_TRUE(std::is_sorted(t.m_StarRewardlist.begin(), t.m_StarRewardlist.end(),
                               [](const StarReward& a, const StarReward& b) { return a.value < b.value; }));
}

TEST_F(PackagedTables, AchievementLaddersStandTogetherAndClimb) {
    // Maps each achievement type to the number of steps its ladder must have.
    const std::map<int, size_t> steps = {{0, 7}, {1, 10}, {2, 5}, {3, 8}, {4, 1}};
    std::map<int, std::vector<int>> ladders;
    // No listed type is -1, so the first row always opens a ladder.
    int lastType = -1;
    std::set<int> seen;
    for (const GPGSAchivement& a : t.m_achivement) {
        if (a.type != lastType) {
            // The insert fails when a type comes back after another one: types 0, 0, 1, 0 fail on
            // the fourth row.
            EXPECT_TRUE(seen.insert(a.type).second) << "ladder " << a.type << " is split";
            lastType = a.type;
        }
        ladders[a.type].push_back(a.value);
    }
    for (const auto& [type, count] : steps) {
        // A type without rows gives an empty ladder here, which then fails the count.
        EXPECT_EQ(ladders[type].size(), count) << type;
        EXPECT_TRUE(std::is_sorted(ladders[type].begin(), ladders[type].end())) << type;
    }
}

TEST_F(PackagedTables, CollectionLevelsAreContiguousAndTheirTitlesExist) {
    std::map<int, int> nextLevel;
    for (const Collection& c : t.m_Collection) {
        // A type not met before starts at 0, so its levels must run 0, 1, 2 and so on. Types are
        // counted separately and may be mixed in the table.
        EXPECT_EQ(c.level, nextLevel[c.type]++) << c.index;
        const LocalizingT* title = Text(c.textindx);
        ASSERT_NE(title, nullptr) << c.textindx;
        // The title must hold the {0} placeholder, where a value is filled in.
        EXPECT_NE(title->eng.find("{0}"), std::string::npos);
    }
    // After the loop the counter equals the number of levels of that type, so each of the three
    // needs at least two.
    for (int type : {0, 1, 2}) EXPECT_GE(nextLevel[type], 2) << type;
    // Holds both ways: level 0 gives no reward, and each later level gives one.
    for (const Collection& c : t.m_Collection) EXPECT_EQ(c.reward == 0, c.level == 0) << c.index;
}

// Row n is grade n; grades open one after another, the first below the result's truck level (16) and with no bonus
// (its card says so), each later one from the level on; every grade has its name.
TEST_F(PackagedTables, TruckGradesOpenInOrderAndAreNamed) {
    ASSERT_GE(t.m_Foodtruck.size(), 14u);  // the truck boxes give grades up to 13
    const FoodTruckinfo& first = t.m_Foodtruck.front();
    EXPECT_LT(first.openlevel, 16);
    EXPECT_EQ(first.moveplus + first.scoreplus + first.goldplus + first.bonusplus, 0);
    for (size_t i = 0; i < t.m_Foodtruck.size(); ++i) {
        const FoodTruckinfo& row = t.m_Foodtruck[i];
        // Grade and position must agree, so that a grade can serve directly as a row number.
        EXPECT_EQ(row.grade, static_cast<int>(i));
        if (i > 0) {
            EXPECT_GE(row.openlevel, 16) << i;
            // Strictly greater, so no two grades open at the same level.
            EXPECT_GT(row.openlevel, t.m_Foodtruck[i - 1].openlevel) << i;
        }
        // Names start at text 3700: grade 13 has text 3713.
        EXPECT_NE(Text(3700 + row.grade), nullptr) << i;
    }
    for (int n : {3720, 3721, 3722, 3723}) EXPECT_NE(Text(n), nullptr) << n;
}

TEST_F(PackagedTables, WorldMapRowsFitTheWorld) {
    // Starting from 0 makes the first stage at least 1; after that, stages must strictly rise.
    int previous = 0;
    for (const GoldBoxStage& g : t.m_GoldBoxStage) {
        EXPECT_GT(g.stage, previous);
        EXPECT_GT(g.gold, 0);
        previous = g.stage;
    }
    EXPECT_GE(std::count_if(t.m_GoldBoxStage.begin(), t.m_GoldBoxStage.end(),
                            [](const GoldBoxStage& g) { return g.stage <= 40; }),
              5);
    // At three stars a stage, the stages before the gate must be able to supply what it asks: a
    // gate at stage 21 may need at most 60 stars.
    for (const GateWay& g : t.m_GateWay) EXPECT_LE(g.needstar, 3 * (g.stage - 1)) << g.stage;
    for (const ADPresentData& a : t.m_ADPresents) {
        const int kind = static_cast<int>(a.item_type);
        // Compares enum values, so it relies on the allowed kinds standing together between
        // Butterfly and Rainbow.
        EXPECT_TRUE(kind >= static_cast<int>(ItemType::Butterfly) && kind <= static_cast<int>(ItemType::Rainbow))
            << a.index;
    }
    // The chances of the advert presents have to add up to 100.
    EXPECT_EQ(ADPresentData::total_prob, 100);
}

TEST_F(PackagedTables, EveryTextTheGameNamesExistsInTheShownLanguages) {
    // Numbers the screens, popups and services ask for.
    const int named[] = {0,   1,   8,   9,   10,  11,  12,  13,  14,  15,  17,  18,  19,  21,  22,  23,  24,  25,
                         26,  27,  28,  29,  30,  31,  32,  34,  43,  44,  46,  47,  48,  49,  50,  51,  52,  53,
                         58,  93,  101, 102, 113, 114, 117, 118, 120, 121, 122, 123, 124, 125, 126, 128, 129, 130,
                         131, 132, 134, 139, 140, 141, 142, 143, 144, 145, 149, 150, 151, 180, 210, 211, 212, 213,
                         214, 215, 216, 217, 253, 254, 255, 279, 280, 281, 701, 702, 3300, 3301, 3302};
    for (int n : named) EXPECT_NE(Text(n), nullptr) << n;
    std::set<int> numbers;
    for (const LocalizingT& row : TableDataManager::m_LocalizingData) {
        // Text() returns the first match, so a second row with the same number could never be
        // reached.
        EXPECT_TRUE(numbers.insert(row.index).second) << "duplicate " << row.index;
        for (const std::string* s : {&row.kor, &row.eng, &row.ja, &row.de, &row.fr}) {
            EXPECT_FALSE(s->empty()) << row.index;
            // A carriage return would be left over from a Windows line ending and become part of
            // the text.
            EXPECT_EQ(s->find('\r'), std::string::npos) << row.index;
        }
        // These six columns must repeat the English text exactly; the five above need only be
        // filled.
        for (const std::string* s : {&row.zh_TW, &row.zh_CN, &row.hi, &row.ar, &row.ru, &row.pl})
            EXPECT_EQ(*s, row.eng) << row.index;
    }
}
