/*
 * Numbers the outcomes of an S-tree as table columns and gives them their names.
 */
#pragma once
#include <array>
#include "core/enums/EnumInfo.h"

// Columns of the S-tree weight table; `Last` is the column count.
enum class S_TreeItemType : int32_t {
    Normal = 0,
    // Columns have their own numbering: Line_X is 1 here and 2 in ItemType, so a plain cast
    // between the two picks the wrong kind.
    Line_X = 1,
    Line_Y = 2,
    Line_C = 3,
    Bomb = 4,
    Rainbow = 5,
    Donut = 6,
    Spiral = 7,
    JellyBear = 8,
    TimeBomb = 9,
    Mystery = 10,
    Chameleon = 11,
    JellyMon = 12,
    Ghost = 13,
    Key = 14,
    Last = 15,
};

template <>
struct EnumInfo<S_TreeItemType> {
    static constexpr std::string_view TypeName = "S_TreeItemType";
    // Includes Last, so EnumRegistry::Count gives 16 for 15 columns.
    static constexpr std::array<EnumEntry, 16> Entries{{
        {"Normal", 0}, {"Line_X", 1}, {"Line_Y", 2}, {"Line_C", 3}, {"Bomb", 4}, {"Rainbow", 5}, {"Donut", 6},
        {"Spiral", 7}, {"JellyBear", 8}, {"TimeBomb", 9}, {"Mystery", 10}, {"Chameleon", 11}, {"JellyMon", 12},
        {"Ghost", 13}, {"Key", 14}, {"Last", 15},
    }};
};
