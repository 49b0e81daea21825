/*
 * Pins down the registry that maps enum entries between name, numeric value and rank. A rank is an
 * entry's place in the registry's order, counted from 0, and differs from the value where an enum
 * has gaps or negative values. The template helpers walk an enum through the registry itself,
 * while the literal lists and rows hold the expected results. Both are needed: a walk alone would
 * still pass if an entry were missing or moved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/enums/ColorType.h"
#include "core/enums/ConveyerBeltDir.h"
#include "core/enums/ConveyerBeltType.h"
#include "core/enums/DROP_DIR.h"
#include "core/enums/EnumRegistry.h"
#include "core/enums/ItemType.h"
#include "core/enums/LineType.h"
#include "core/enums/MissionKind.h"
#include "core/enums/MissionType.h"
#include "core/enums/MysteryItemType.h"
#include "core/enums/MysterySettingType.h"
#include "core/enums/PanelType.h"
#include "core/enums/SQR_DIR.h"
#include "core/enums/S_TreeItemType.h"
#include "core/enums/S_TreeSettingType.h"
#include "core/enums/TutorialItemType.h"

namespace {
// Collects the names from rank 0 up to Count - 1. Every rank in that range must give an entry,
// since the optional from FromRank is dereferenced without a check.
template <class E>
std::vector<std::string> NamesByRank() {
    std::vector<std::string> names;
    for (int rank = 0; rank < EnumRegistry::Count<E>(); ++rank)
        names.emplace_back(EnumRegistry::Name(*EnumRegistry::FromRank<E>(rank)));
    return names;
}

// Goes name to value and back for each registered entry. It has to return void because ASSERT_TRUE
// leaves the function on failure; that ends only this helper, so the calls for the other enums
// still run.
template <class E>
void ExpectNamesRoundTrip() {
    for (const EnumEntry& e : EnumRegistry::Entries<E>()) {
        const auto parsed = EnumRegistry::Parse<E>(e.name);
        ASSERT_TRUE(parsed) << e.name;
        EXPECT_EQ(static_cast<int32_t>(*parsed), e.value);
        EXPECT_EQ(EnumRegistry::Name(*parsed), e.name);
    }
}
}  // namespace

// The packed stage text codes layers and pieces by rank, so the rank order of these two (which have gaps
// and negative values) must stay exactly this.
TEST(EnumRegistry, RankOrderOfPieceAndLayerKinds) {
    // The position in the list is the number used in a packed code: "Normal" is at 1 and packs as
    // 1I. "Key" is at 17 although its value is 40.
    const std::vector<std::string> items = {
        "None", "Normal", "Butterfly", "Line_X", "Line_Y", "Line_C", "Bomb", "Rainbow", "CondItem_Last",
        "Donut", "Spiral", "JellyBear", "TimeBomb", "Mystery", "Chameleon", "JellyMon", "Ghost", "Key",
        "BonusCross", "BonusBomb", "Misson_Food1", "Misson_Food2", "Misson_Food3", "Misson_Food4",
        "Misson_Food5", "Misson_Food6"};
    EXPECT_EQ(NamesByRank<ItemType>(), items);
    // "ConveyerBelt" is at 20, so its code is 20P, and "Default_Empty" closes the list at 39. A
    // name added or removed in the middle shifts the codes of all that follow, and text packed
    // earlier would then unpack to other kinds.
    const std::vector<std::string> panels = {
        "JellyBearStart", "FoodArrive", "Warp_Out", "Warp_In", "Creator_Key_TimeBomb", "Creator_Key_Food",
        "Creator_Key", "Creator_Sprial_TimeBomb", "Creator_Food_TimeBomb", "Creator_Food_Sprial",
        "Creator_TimeBomb", "Creator_Sprial", "Creator_Food", "Bottle_Cage", "Ice_Cage", "Lolly_Cage",
        "Fixed_Block", "Bread_Block", "IceCream_Creator", "IceCream_Block", "ConveyerBelt", "Cake_A", "Cake_B",
        "Cake_C", "Cake_D", "Cracker", "S_Tree", "MagicColor", "Ring", "JewelTree_A", "JewelTree_B",
        "JewelTree_C", "JewelTree_D", "Jam", "Wafer_floor", "Stele_Hide", "Stele", "Creator_Empty",
        "Default_Full", "Default_Empty"};
    EXPECT_EQ(NamesByRank<PanelType>(), panels);
}

namespace {
// Holds plain ints with no enum type left in them, so that rows for different enums fit in one
// array and one loop.
struct RankCase {
    const char* what;
    int value, rank, count;          // as the registry gives them
    int wantValue, wantRank, wantCount;
};
// The enum type is known only here, so the registry is asked for rank and count at this point,
// next to the expected numbers.
template <class E>
RankCase Row(const char* what, E v, int wantValue, int wantRank, int wantCount) {
    return {what, static_cast<int>(v), EnumRegistry::Rank(v), EnumRegistry::Count<E>(), wantValue, wantRank, wantCount};
}
}  // namespace

TEST(EnumRegistry, ValuesRanksAndCountsOfEveryEnum) {
    // For ItemType and PanelType value and rank part ways: Lolly_Cage has the value -10 but rank
    // 15, because ranks start at the lowest value. In the rows of the other enums the two are
    // equal. A row whose rank is one less than its count names the last entry.
    const RankCase cases[] = {
        Row("ItemType::None", ItemType::None, -1, 0, 26),
        Row("ItemType::Key", ItemType::Key, 40, 17, 26),
        Row("PanelType::Lolly_Cage", PanelType::Lolly_Cage, -10, 15, 40),
        Row("PanelType::Default_Empty", PanelType::Default_Empty, 101, 39, 40),
        Row("ColorType::Rnd", ColorType::Rnd, 7, 7, 8),
        Row("MissionType::Stele", MissionType::Stele, 7, 7, 8),
        Row("MissionKind::Stele", MissionKind::Stele, 40, 40, 41),
        Row("MissionKind::Hamburger", MissionKind::Hamburger, 36, 36, 41),
        Row("MysterySettingType::Mystery_Last_Test", MysterySettingType::Mystery_Last_Test, 9, 9, 10),
        Row("MysteryItemType::Last", MysteryItemType::Last, 21, 21, 22),
        Row("S_TreeSettingType::Last_Test", S_TreeSettingType::Last_Test, 4, 4, 5),
        Row("S_TreeItemType::Last", S_TreeItemType::Last, 15, 15, 16),
        Row("DROP_DIR::List", DROP_DIR::List, 4, 4, 5),
        Row("SQR_DIR::BOTTOMRIGHT", SQR_DIR::BOTTOMRIGHT, 8, 8, 9),
        Row("ConveyerBeltDir::Bottom", ConveyerBeltDir::Bottom, 3, 3, 4),
        Row("ConveyerBeltType::End", ConveyerBeltType::End, 2, 2, 3),
        Row("LineType::CrossRT", LineType::CrossRT, 3, 3, 4),
        Row("TutorialItemType::Parent", TutorialItemType::Parent, 3, 3, 4),
    };
    for (const RankCase& c : cases) {
        EXPECT_EQ(c.value, c.wantValue) << c.what;
        EXPECT_EQ(c.rank, c.wantRank) << c.what;
        EXPECT_EQ(c.count, c.wantCount) << c.what;
    }
}

TEST(EnumRegistry, NamesRoundTripAndUnknownsAreRejected) {
    ExpectNamesRoundTrip<ItemType>();
    ExpectNamesRoundTrip<PanelType>();
    ExpectNamesRoundTrip<ColorType>();
    ExpectNamesRoundTrip<MissionType>();
    ExpectNamesRoundTrip<MissionKind>();
    ExpectNamesRoundTrip<DROP_DIR>();
    ExpectNamesRoundTrip<SQR_DIR>();
    ExpectNamesRoundTrip<MysterySettingType>();
    ExpectNamesRoundTrip<MysteryItemType>();
    ExpectNamesRoundTrip<S_TreeSettingType>();
    ExpectNamesRoundTrip<S_TreeItemType>();
    ExpectNamesRoundTrip<ConveyerBeltDir>();
    ExpectNamesRoundTrip<ConveyerBeltType>();
    ExpectNamesRoundTrip<LineType>();
    ExpectNamesRoundTrip<TutorialItemType>();

    EXPECT_FALSE(EnumRegistry::Parse<ColorType>("red"));  // names are case-sensitive
    EXPECT_FALSE(EnumRegistry::Parse<PanelType>(""));
    // 8 and, for PanelType, 0 lie in gaps between defined values. Such a value gets an empty name
    // and rank -1, so callers have to check before using either.
    EXPECT_FALSE(EnumRegistry::IsDefined(static_cast<ItemType>(8)));
    EXPECT_EQ(EnumRegistry::Name(static_cast<PanelType>(0)), "");
    EXPECT_EQ(EnumRegistry::Rank(static_cast<PanelType>(0)), -1);
    // ColorType has 8 entries with ranks 0 to 7, so 8 is the first rank past the end. -1 is what
    // Rank gives for an undefined value, and feeding it back must not yield an entry.
    EXPECT_FALSE(EnumRegistry::FromRank<ColorType>(8));
    EXPECT_FALSE(EnumRegistry::FromRank<ColorType>(-1));
}
