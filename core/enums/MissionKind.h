/*
 * Numbers the goal kinds and pairs them with their names. The values run from 0 to 40 without a
 * gap, so a kind's value is also its rank.
 */
#pragma once
#include <array>
#include "core/enums/EnumInfo.h"

// The goal kinds; the colour kinds 1 to 6 equal the `ColorType` values.
enum class MissionKind : int32_t {
    None = 0,
    // Red to Orange must be renumbered together with ColorType or the match is lost.
    // ColorType::Rnd has no counterpart: its value, 7, is Donut here.
    Red = 1,
    Yellow = 2,
    Green = 3,
    Blue = 4,
    Purple = 5,
    Orange = 6,
    Donut = 7,
    Spiral = 8,
    Bread = 9,
    LollyCage = 10,
    IceCage = 11,
    Cracker = 12,
    Bottle = 13,
    S_Tree = 14,
    // From here to Rainbow_Rainbow each effect comes alone, then paired with the earlier ones,
    // then with itself. A mixed pair has one entry, under the later effect: bomb with line is
    // Bomb_Line, 21.
    Line = 15,
    Line_Line = 16,
    Cross = 17,
    Cross_Line = 18,
    Cross_Cross = 19,
    Bomb = 20,
    Bomb_Line = 21,
    Bomb_Cross = 22,
    Bomb_Bomb = 23,
    Rainbow = 24,
    Rainbow_Line = 25,
    Rainbow_Cross = 26,
    Rainbow_Bomb = 27,
    Rainbow_Rainbow = 28,
    // Goal numbers are not piece numbers: TimeBomb is 29 here and 23 in ItemType.
    TimeBomb = 29,
    Wafer = 30,
    StrawberryCake = 31,
    ChocolatePiece = 32,
    MintCake = 33,
    Parfait = 34,
    WhiteCake = 35,
    Hamburger = 36,
    Bear = 37,
    IceCream = 38,
    Jam = 39,
    Stele = 40,
};

template <>
struct EnumInfo<MissionKind> {
    static constexpr std::string_view TypeName = "MissionKind";
    static constexpr std::array<EnumEntry, 41> Entries{{
        {"None", 0}, {"Red", 1}, {"Yellow", 2}, {"Green", 3}, {"Blue", 4}, {"Purple", 5}, {"Orange", 6},
        {"Donut", 7}, {"Spiral", 8}, {"Bread", 9}, {"LollyCage", 10}, {"IceCage", 11}, {"Cracker", 12},
        {"Bottle", 13}, {"S_Tree", 14}, {"Line", 15}, {"Line_Line", 16}, {"Cross", 17}, {"Cross_Line", 18},
        {"Cross_Cross", 19}, {"Bomb", 20}, {"Bomb_Line", 21}, {"Bomb_Cross", 22}, {"Bomb_Bomb", 23},
        {"Rainbow", 24}, {"Rainbow_Line", 25}, {"Rainbow_Cross", 26}, {"Rainbow_Bomb", 27}, {"Rainbow_Rainbow", 28},
        {"TimeBomb", 29}, {"Wafer", 30}, {"StrawberryCake", 31}, {"ChocolatePiece", 32}, {"MintCake", 33},
        {"Parfait", 34}, {"WhiteCake", 35}, {"Hamburger", 36}, {"Bear", 37}, {"IceCream", 38}, {"Jam", 39},
        {"Stele", 40},
    }};
};
