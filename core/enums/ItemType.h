/*
 * Numbers the piece kinds and pairs each with the name that EnumRegistry converts to and from. The
 * values have gaps, so value and rank differ: Donut is value 20 but rank 9.
 */
#pragma once
#include <array>
#include "core/enums/EnumInfo.h"

// The piece kinds; `None` is no piece.
enum class ItemType : int32_t {
    // The smallest value, so None takes rank 0 and Normal, value 0, takes rank 1.
    None = -1,
    Normal = 0,
    Butterfly = 1,
    Line_X = 2,
    Line_Y = 3,
    Line_C = 4,
    Bomb = 5,
    Rainbow = 6,
    CondItem_Last = 7,
    Donut = 20,
    Spiral = 21,
    JellyBear = 22,
    TimeBomb = 23,
    Mystery = 30,
    Chameleon = 31,
    JellyMon = 35,
    Ghost = 36,
    Key = 40,
    BonusCross = 90,
    BonusBomb = 91,
    Misson_Food1 = 100,
    Misson_Food2 = 101,
    Misson_Food3 = 102,
    Misson_Food4 = 103,
    Misson_Food5 = 104,
    Misson_Food6 = 105,
};

template <>
struct EnumInfo<ItemType> {
    static constexpr std::string_view TypeName = "ItemType";
    // A new kind goes in at its ascending place and the size grows with it; a size too large
    // leaves a trailing entry of value 0, which the ascending check rejects.
    static constexpr std::array<EnumEntry, 26> Entries{{
        {"None", -1}, {"Normal", 0}, {"Butterfly", 1}, {"Line_X", 2}, {"Line_Y", 3}, {"Line_C", 4}, {"Bomb", 5},
        {"Rainbow", 6}, {"CondItem_Last", 7}, {"Donut", 20}, {"Spiral", 21}, {"JellyBear", 22}, {"TimeBomb", 23},
        {"Mystery", 30}, {"Chameleon", 31}, {"JellyMon", 35}, {"Ghost", 36}, {"Key", 40}, {"BonusCross", 90},
        {"BonusBomb", 91}, {"Misson_Food1", 100}, {"Misson_Food2", 101}, {"Misson_Food3", 102},
        {"Misson_Food4", 103}, {"Misson_Food5", 104}, {"Misson_Food6", 105},
    }};
};
