/*
 * Holds a stage as plain data, each member with a default, so a fresh object is a complete record
 * but not yet a playable one. `JsonFields` walks the members under their stored names for whatever
 * visitor it is given, and the defaulted `operator==` compares them all. `CreateGravity` is the
 * one method here that sets members by itself. Nothing in the struct checks its values;
 * `RecordValidator` takes a filled stage for that.
 */
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "core/data/MatchDefine.h"
#include "core/data/MissionInfo.h"
#include "core/data/Pannels.h"
#include "core/enums/ColorType.h"
#include "core/enums/DROP_DIR.h"
#include "core/enums/ItemType.h"
#include "core/enums/MissionType.h"
#include "core/enums/MysterySettingType.h"
#include "core/enums/S_TreeSettingType.h"
#include "core/json/JsonTraits.h"

// The record of one stage: the 81 cells (index X + 9 * Y) with their layers, pieces and drop directions,
// the spawn lines of each piece family, the colours in play, the goals, the move limit, the star
// thresholds and the spawn rules of the special collectibles.
struct Stage {
    // Sets the length of both `JewelTreeItem` and `JewelTreeItemColor`, so the two stay equally
    // long.
    static constexpr int JewelTreeReleaseCount = 4;
    using SpawnLine = std::array<bool, MatchDefine::MaxX>;
    // The Y lines below are arrays of `MaxX` initialised from `Filled<MaxY>`. With unequal sizes
    // these would not convert, and this message names the reason.
    static_assert(MatchDefine::MaxX == MatchDefine::MaxY, "row and column spawn lines share one type");

    // Puts `value` in every slot, for use as a member's default. A plain braced list would not do:
    // `{true}` on a nine-slot array sets slot 0 and leaves the other eight false.
    template <size_t N, class T>
    static constexpr std::array<T, N> Filled(T value) {
        std::array<T, N> a{};
        a.fill(value);
        return a;
    }

    // Empty until filled, unlike the fixed arrays below, so indexing it by cell is valid only once
    // it holds 81 lists. An inner list can hold several directions.
    std::vector<std::vector<DROP_DIR>> DropDirs;
    // Starts false to match the empty `DropDirs`; `CreateGravity` changes both together.
    bool isUseGravity = false;
    // `panels`, `items` and `colors` share one cell index: X 4, Y 2 is slot 4 + 9 * 2 = 22 in all
    // three.
    std::array<Pannels, MatchDefine::CellCount> panels{};
    // The starting value is spelled out because `{}` would give whichever enumerator is zero.
    std::array<ItemType, MatchDefine::CellCount> items = Filled<MatchDefine::CellCount>(ItemType::Normal);
    std::array<ColorType, MatchDefine::CellCount> colors = Filled<MatchDefine::CellCount>(ColorType::None);
    // Cell indexes, not flags per cell. `RecordValidator::CheckLayout` wants each inside the
    // board, so 0 to 80.
    std::vector<int32_t> focus;
    // The eight X lines start all false and the eight Y lines all true, so a new stage has to
    // switch on its X slots explicitly.
    SpawnLine defaultSpawnLine = Filled<MatchDefine::MaxX>(false);
    SpawnLine foodSpawnLine = Filled<MatchDefine::MaxX>(false);
    SpawnLine SpiralSpawnLine = Filled<MatchDefine::MaxX>(false);
    SpawnLine DonutSpawnLine = Filled<MatchDefine::MaxX>(false);
    SpawnLine TimeBombSpawnLine = Filled<MatchDefine::MaxX>(false);
    SpawnLine MysterySpawnLine = Filled<MatchDefine::MaxX>(false);
    SpawnLine ChameleonSpawnLine = Filled<MatchDefine::MaxX>(false);
    SpawnLine KeySpawnLine = Filled<MatchDefine::MaxX>(false);
    SpawnLine defaultSpawnLineY = Filled<MatchDefine::MaxY>(true);
    SpawnLine foodSpawnLineY = Filled<MatchDefine::MaxY>(true);
    SpawnLine SpiralSpawnLineY = Filled<MatchDefine::MaxY>(true);
    SpawnLine DonutSpawnLineY = Filled<MatchDefine::MaxY>(true);
    SpawnLine TimeBombSpawnLineY = Filled<MatchDefine::MaxY>(true);
    SpawnLine MysterySpawnLineY = Filled<MatchDefine::MaxY>(true);
    SpawnLine ChameleonSpawnLineY = Filled<MatchDefine::MaxY>(true);
    SpawnLine KeySpawnLineY = Filled<MatchDefine::MaxY>(true);
    std::array<bool, MatchDefine::MaxColor> appearColor = Filled<MatchDefine::MaxColor>(false);
    int64_t scoreStar1 = 0;
    int64_t scoreStar2 = 0;
    int64_t scoreStar3 = 0;
    // The default 0 fails `RecordValidator::CheckPlayable`, which wants 1 to 999.
    int32_t limit_Move = 0;
    // Stored separately from the flags below, and nothing here keeps them in step: a fresh record
    // has `OrderN` while `isOrderNMission` is false.
    MissionType missionType = MissionType::OrderN;
    bool isOrderNMission = false;
    bool isOrderSMission = false;
    bool isWaferMission = false;
    bool isFoodMission = false;
    bool isBearMission = false;
    bool isIceCreamMission = false;
    bool isJamMission = false;
    // May be empty in a playable stage, since a stele on the board also counts as a goal.
    std::vector<MissionInfo> missionInfo;
    // Food has no `MinExist` and Bear only a maximum and an interval, so code cannot assume the
    // four-field set that Spiral, Donut, TimeBomb, Mystery, Chameleon and Key share.
    int32_t food_MaxExist = 0;
    int32_t food_Interval = 0;
    int32_t food_SpawnCnt = 0;
    int32_t Spiral_MinExist = 0;
    int32_t Spiral_MaxExist = 0;
    int32_t Spiral_Interval = 0;
    int32_t Spiral_SpawnCnt = 0;
    int32_t Donut_MinExist = 0;
    int32_t Donut_MaxExist = 0;
    int32_t Donut_Interval = 0;
    int32_t Donut_SpawnCnt = 0;
    int32_t TimeBomb_MinExist = 0;
    int32_t TimeBomb_MaxExist = 0;
    int32_t TimeBomb_Interval = 0;
    int32_t TimeBomb_SpawnCnt = 0;
    int32_t TimeBomb_FirstCount = 15;
    int32_t Bear_MaxExist = 0;
    int32_t Bear_Interval = 0;
    // Both ice cream intervals start at 1, where the other intervals start at 0.
    int32_t IceCream_Interval = 1;
    int32_t IceCreamCreator_Interval = 1;
    MysterySettingType Mystery_SettingType = MysterySettingType::Mystery_Basic;
    int32_t Mystery_MinExist = 0;
    int32_t Mystery_MaxExist = 0;
    int32_t Mystery_Interval = 0;
    int32_t Mystery_SpawnCnt = 0;
    int32_t Chameleon_MinExist = 0;
    int32_t Chameleon_MaxExist = 0;
    int32_t Chameleon_Interval = 0;
    int32_t Chameleon_SpawnCnt = 0;
    int32_t Key_MinExist = 0;
    int32_t Key_MaxExist = 0;
    int32_t Key_Interval = 0;
    int32_t Key_SpawnCnt = 0;
    // `S_TreeData::List_Prob` has one row of weights for each value of this enum.
    S_TreeSettingType S_Tree_SettingType = S_TreeSettingType::Basic;
    // A record listing fewer pieces keeps the defaults for the others.
    json_traits::PaddedArray<ItemType, JewelTreeReleaseCount> JewelTreeItem{Filled<JewelTreeReleaseCount>(ItemType::Line_X)};
    // Padded like `JewelTreeItem`: a record listing two colours leaves slots 2 and 3 at `Rnd`.
    json_traits::PaddedArray<ColorType, JewelTreeReleaseCount> JewelTreeItemColor{
        Filled<JewelTreeReleaseCount>(ColorType::Rnd)};

    // Gives each of the 81 cells the single drop direction `dir` (replacing whatever the cells held) and
    // sets `isUseGravity`.
    void CreateGravity(DROP_DIR dir);

    // `Self` is deduced, so one list serves both a const stage and one being filled. The names are
    // the stored format: `StageTextPacker` shortens many of them through its own table, for
    // example `limit_Move` to `lm`, so renaming one here means changing that table and breaks
    // records already stored.
    template <class Self, class F>
    static void JsonFields(Self& s, F&& f) {
        f("DropDirs", s.DropDirs);
        f("isUseGravity", s.isUseGravity);
        f("panels", s.panels);
        f("items", s.items);
        f("colors", s.colors);
        f("focus", s.focus);
        f("defaultSpawnLine", s.defaultSpawnLine);
        f("foodSpawnLine", s.foodSpawnLine);
        f("SpiralSpawnLine", s.SpiralSpawnLine);
        f("DonutSpawnLine", s.DonutSpawnLine);
        f("TimeBombSpawnLine", s.TimeBombSpawnLine);
        f("MysterySpawnLine", s.MysterySpawnLine);
        f("ChameleonSpawnLine", s.ChameleonSpawnLine);
        f("KeySpawnLine", s.KeySpawnLine);
        // The packer matches names with their quotes, so the pattern for `defaultSpawnLine` does
        // not hit this longer name.
        f("defaultSpawnLineY", s.defaultSpawnLineY);
        f("foodSpawnLineY", s.foodSpawnLineY);
        f("SpiralSpawnLineY", s.SpiralSpawnLineY);
        f("DonutSpawnLineY", s.DonutSpawnLineY);
        f("TimeBombSpawnLineY", s.TimeBombSpawnLineY);
        f("MysterySpawnLineY", s.MysterySpawnLineY);
        f("ChameleonSpawnLineY", s.ChameleonSpawnLineY);
        f("KeySpawnLineY", s.KeySpawnLineY);
        f("appearColor", s.appearColor);
        f("scoreStar1", s.scoreStar1);
        f("scoreStar2", s.scoreStar2);
        f("scoreStar3", s.scoreStar3);
        f("limit_Move", s.limit_Move);
        f("missionType", s.missionType);
        f("isOrderNMission", s.isOrderNMission);
        f("isOrderSMission", s.isOrderSMission);
        f("isWaferMission", s.isWaferMission);
        f("isFoodMission", s.isFoodMission);
        f("isBearMission", s.isBearMission);
        f("isIceCreamMission", s.isIceCreamMission);
        f("isJamMission", s.isJamMission);
        f("missionInfo", s.missionInfo);
        f("food_MaxExist", s.food_MaxExist);
        f("food_Interval", s.food_Interval);
        f("food_SpawnCnt", s.food_SpawnCnt);
        f("Spiral_MinExist", s.Spiral_MinExist);
        f("Spiral_MaxExist", s.Spiral_MaxExist);
        f("Spiral_Interval", s.Spiral_Interval);
        f("Spiral_SpawnCnt", s.Spiral_SpawnCnt);
        f("Donut_MinExist", s.Donut_MinExist);
        f("Donut_MaxExist", s.Donut_MaxExist);
        f("Donut_Interval", s.Donut_Interval);
        f("Donut_SpawnCnt", s.Donut_SpawnCnt);
        f("TimeBomb_MinExist", s.TimeBomb_MinExist);
        f("TimeBomb_MaxExist", s.TimeBomb_MaxExist);
        f("TimeBomb_Interval", s.TimeBomb_Interval);
        f("TimeBomb_SpawnCnt", s.TimeBomb_SpawnCnt);
        f("TimeBomb_FirstCount", s.TimeBomb_FirstCount);
        f("Bear_MaxExist", s.Bear_MaxExist);
        f("Bear_Interval", s.Bear_Interval);
        f("IceCream_Interval", s.IceCream_Interval);
        f("IceCreamCreator_Interval", s.IceCreamCreator_Interval);
        f("Mystery_SettingType", s.Mystery_SettingType);
        f("Mystery_MinExist", s.Mystery_MinExist);
        f("Mystery_MaxExist", s.Mystery_MaxExist);
        f("Mystery_Interval", s.Mystery_Interval);
        f("Mystery_SpawnCnt", s.Mystery_SpawnCnt);
        f("Chameleon_MinExist", s.Chameleon_MinExist);
        f("Chameleon_MaxExist", s.Chameleon_MaxExist);
        f("Chameleon_Interval", s.Chameleon_Interval);
        f("Chameleon_SpawnCnt", s.Chameleon_SpawnCnt);
        f("Key_MinExist", s.Key_MinExist);
        f("Key_MaxExist", s.Key_MaxExist);
        f("Key_Interval", s.Key_Interval);
        f("Key_SpawnCnt", s.Key_SpawnCnt);
        f("S_Tree_SettingType", s.S_Tree_SettingType);
        f("JewelTreeItem", s.JewelTreeItem);
        f("JewelTreeItemColor", s.JewelTreeItemColor);
    }
    // Picks up a new member by itself, while `JsonFields` must be extended by hand. A member left
    // out there would not be stored, and a reloaded stage could compare unequal to its source.
    bool operator==(const Stage&) const = default;
};
