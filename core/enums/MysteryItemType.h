/*
 * Numbers the outcomes of a mystery piece as table columns and gives them their names.
 */
#pragma once
#include <array>
#include "core/enums/EnumInfo.h"

// Columns of the mystery-piece weight table; `Last` is the column count.
enum class MysteryItemType : int32_t {
    Normal = 0,
    Line = 1,
    Bomb = 2,
    XLine = 3,
    Rainbow = 4,
    Normal_Ice = 5,
    Line_Ice = 6,
    Bomb_Ice = 7,
    XLine_Ice = 8,
    Rainbow_Ice = 9,
    Bread1 = 10,
    Bread2 = 11,
    Bread3 = 12,
    Bread4 = 13,
    Bread5 = 14,
    IceCream = 15,
    JellyBear = 16,
    Spiral = 17,
    TimeBomb = 18,
    Normal_Lolly = 19,
    Chameleon = 20,
    // Stays one past the final column, so a new column goes before it and moves it up.
    Last = 21,
};

template <>
struct EnumInfo<MysteryItemType> {
    static constexpr std::string_view TypeName = "MysteryItemType";
    // Last is listed too, so EnumRegistry::Count gives 22, one more than the columns.
    static constexpr std::array<EnumEntry, 22> Entries{{
        {"Normal", 0}, {"Line", 1}, {"Bomb", 2}, {"XLine", 3}, {"Rainbow", 4}, {"Normal_Ice", 5}, {"Line_Ice", 6},
        {"Bomb_Ice", 7}, {"XLine_Ice", 8}, {"Rainbow_Ice", 9}, {"Bread1", 10}, {"Bread2", 11}, {"Bread3", 12},
        {"Bread4", 13}, {"Bread5", 14}, {"IceCream", 15}, {"JellyBear", 16}, {"Spiral", 17}, {"TimeBomb", 18},
        {"Normal_Lolly", 19}, {"Chameleon", 20}, {"Last", 21},
    }};
};
