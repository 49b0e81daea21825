#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/trucks/DataLoad.h"
#include "economy/trucks/FoodTruckList.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/store/TextAssets.h"
#include "support/FrameDriver.h"

namespace {

constexpr const char* TwoTrucks =
    R"(<?xml version="1.0" encoding="utf-8"?>
<FoodTrucks><FoodTruck>
  <Truck id="0" name="Starter Van" icon="0" price="0"/>
  <Truck id="1" name="Lemonade Cart" icon="1" price="1000"/>
</FoodTruck></FoodTrucks>)";

bool Same(const ItemInfo& a, const ItemInfo& b) {
    return a.ID == b.ID && a.NAME == b.NAME && a.ICON == b.ICON && a.BUY_COST == b.BUY_COST;
}

}  // namespace

// The list reads the same with and without a byte-order mark; a damaged text does not read and says why; a truck
// whose numbers are not decimal is left out and named, the others still read.
TEST(FoodTruckList, ReadsWithAndWithoutAByteOrderMarkAndRefusesDamage) {
    const std::vector<ItemInfo> two = {{0, "Starter Van", "0", 0}, {1, "Lemonade Cart", "1", 1000}};
    struct Case {
        const char* what;
        std::string text;
        bool ok;
        std::vector<ItemInfo> items;
        bool noted;
    };
    const std::string text = TwoTrucks;
    const std::string badPrice = R"(<FoodTruck><T id="0" name="a" icon="0" price="12x"/><T id="1" name="b" icon="1" price="5"/></FoodTruck>)";
    const Case cases[] = {
        {"plain", text, true, two, false},
        {"byte-order mark", "\xEF\xBB\xBF" + text, true, two, false},
        {"cut short", text.substr(0, text.size() / 2), false, {}, true},
        {"not XML", "FoodTruck id=0", false, {}, true},
        {"empty", "", false, {}, true},
        {"a price that is not decimal", badPrice, true, {{1, "b", "1", 5}}, true},
        {"no FoodTruck element", "<Trucks><T id=\"1\" price=\"2\"/></Trucks>", true, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FoodTruckList::Result r = FoodTruckList::Read(c.text);
        EXPECT_EQ(r.ok, c.ok);
        EXPECT_EQ(!r.error.empty(), c.noted) << r.error;
        ASSERT_EQ(r.items.size(), c.items.size());
        for (size_t i = 0; i < c.items.size(); ++i) EXPECT_TRUE(Same(r.items[i], c.items[i])) << i;
    }
}

// The packaged list holds one truck per grade, each named and priced, its icon the grade's picture.
TEST(FoodTruckList, ThePackagedListHasATruckPerGrade) {
    const std::string root = platform::TextAssets::Root();
    platform::TextAssets::SetRoot(TL_SOURCE_ASSETS);
    const FoodTruckList::Result r = FoodTruckList::Load();
    platform::TextAssets::SetRoot(root);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.error.empty()) << r.error;
    ASSERT_EQ(r.items.size(), 15u);
    for (size_t i = 0; i < r.items.size(); ++i) {
        EXPECT_EQ(r.items[i].ID, static_cast<int>(i));
        EXPECT_EQ(r.items[i].ICON, std::to_string(i));
        EXPECT_FALSE(r.items[i].NAME.empty());
    }
    EXPECT_LT(r.items.front().BUY_COST, r.items.back().BUY_COST);
}

namespace {
class TruckListReader : public FrameDriver {
protected:
    void TearDown() override {
        platform::TextAssets::SetRoot(root);
        FrameDriver::TearDown();
    }
    // The reader's object run once over the assets of `folder`.
    int ReadFrom(const std::string& folder) {
        platform::TextAssets::SetRoot(folder);
        auto* reader = MakeObject("DataLoad")->AddComponent<DataLoad>();
        Step();
        return reader->readCount;
    }
    const std::string root = platform::TextAssets::Root();
};
}  // namespace

// A damaged list is reported with the file's name and read as nothing; a list with a byte-order mark reads.
TEST_F(TruckListReader, ADamagedFileIsNamedAndReadsAsNothing) {
    {
        platform::LogCapture log;
        EXPECT_EQ(ReadFrom(TL_TEST_FIXTURES "/trucks_damaged"), -1);
        EXPECT_TRUE(log.Contains("FoodTruck.xml does not read")) << log.Text();
    }
    {
        platform::LogCapture log;
        EXPECT_EQ(ReadFrom(TL_TEST_FIXTURES "/trucks_bom"), 2);
        EXPECT_EQ(log.Count(platform::LogLevel::Error), 0) << log.Text();
    }
    {
        platform::LogCapture log;
        EXPECT_EQ(ReadFrom(TL_TEST_FIXTURES "/no_such_folder"), -1);
        EXPECT_TRUE(log.Contains("FoodTruck.xml does not read: the file is missing")) << log.Text();
    }
}
