/*
 * Numbers the rows of the weight table whose columns are MysteryItemType, with value and rank
 * equal.
 */
#pragma once
#include <array>
#include "core/enums/EnumInfo.h"

// Rows of the mystery-piece weight table.
enum class MysterySettingType : int32_t {
    Mystery_Basic = 0,
    Mystery_Easy = 1,
    Mystery_Normal = 2,
    Mystery_Hard = 3,
    Mystery_Candy = 4,
    Mystery_Special = 5,
    Mystery_Icecream = 6,
    Mystery_IceCreamCreator = 7,
    Mystery_Bear = 8,
    // A row like the others, not a count as MysteryItemType::Last is; EnumRegistry::Count gives
    // the row count, 10.
    Mystery_Last_Test = 9,
};

template <>
struct EnumInfo<MysterySettingType> {
    static constexpr std::string_view TypeName = "MysterySettingType";
    static constexpr std::array<EnumEntry, 10> Entries{{
        {"Mystery_Basic", 0}, {"Mystery_Easy", 1}, {"Mystery_Normal", 2}, {"Mystery_Hard", 3}, {"Mystery_Candy", 4},
        {"Mystery_Special", 5}, {"Mystery_Icecream", 6}, {"Mystery_IceCreamCreator", 7}, {"Mystery_Bear", 8},
        {"Mystery_Last_Test", 9},
    }};
};
