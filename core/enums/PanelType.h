/*
 * Numbers the cell layers and pairs them with their names. The number also places the layer, so a
 * new kind must take its value from the proper side of zero. The values start below zero and have
 * gaps, so neither value nor rank can stand in for the other.
 */
#pragma once
#include <array>
#include "core/enums/EnumInfo.h"

// The kinds of cell layer; positive kinds lie behind the piece, zero and negative kinds in front of it.
enum class PanelType : int32_t {
    // The smallest value, hence rank 0; Fixed_Block, the first positive kind, is value 19 and rank
    // 16.
    JellyBearStart = -33,
    FoodArrive = -32,
    Warp_Out = -31,
    Warp_In = -30,
    Creator_Key_TimeBomb = -28,
    Creator_Key_Food = -27,
    Creator_Key = -26,
    // The spelling Sprial is part of the name that Parse compares exactly, so text holding this
    // name no longer parses once the table entry is respelled.
    Creator_Sprial_TimeBomb = -25,
    Creator_Food_TimeBomb = -24,
    Creator_Food_Sprial = -23,
    Creator_TimeBomb = -22,
    Creator_Sprial = -21,
    Creator_Food = -20,
    Bottle_Cage = -12,
    Ice_Cage = -11,
    Lolly_Cage = -10,
    Fixed_Block = 19,
    Bread_Block = 20,
    IceCream_Creator = 21,
    IceCream_Block = 22,
    ConveyerBelt = 23,
    Cake_A = 24,
    Cake_B = 25,
    Cake_C = 26,
    Cake_D = 27,
    Cracker = 28,
    S_Tree = 29,
    MagicColor = 30,
    Ring = 31,
    JewelTree_A = 32,
    JewelTree_B = 33,
    JewelTree_C = 34,
    JewelTree_D = 35,
    Jam = 79,
    Wafer_floor = 80,
    Stele_Hide = 81,
    Stele = 82,
    // Positive, unlike the other kinds that begin with Creator_, which run from -28 to -20.
    Creator_Empty = 90,
    Default_Full = 100,
    Default_Empty = 101,
};

template <>
struct EnumInfo<PanelType> {
    static constexpr std::string_view TypeName = "PanelType";
    // Ordered as signed numbers: -33 comes first and -10 stands directly before 19.
    static constexpr std::array<EnumEntry, 40> Entries{{
        {"JellyBearStart", -33}, {"FoodArrive", -32}, {"Warp_Out", -31}, {"Warp_In", -30},
        {"Creator_Key_TimeBomb", -28}, {"Creator_Key_Food", -27}, {"Creator_Key", -26},
        {"Creator_Sprial_TimeBomb", -25}, {"Creator_Food_TimeBomb", -24}, {"Creator_Food_Sprial", -23},
        {"Creator_TimeBomb", -22}, {"Creator_Sprial", -21}, {"Creator_Food", -20}, {"Bottle_Cage", -12},
        {"Ice_Cage", -11}, {"Lolly_Cage", -10}, {"Fixed_Block", 19}, {"Bread_Block", 20}, {"IceCream_Creator", 21},
        {"IceCream_Block", 22}, {"ConveyerBelt", 23}, {"Cake_A", 24}, {"Cake_B", 25}, {"Cake_C", 26},
        {"Cake_D", 27}, {"Cracker", 28}, {"S_Tree", 29}, {"MagicColor", 30}, {"Ring", 31}, {"JewelTree_A", 32},
        {"JewelTree_B", 33}, {"JewelTree_C", 34}, {"JewelTree_D", 35}, {"Jam", 79}, {"Wafer_floor", 80},
        {"Stele_Hide", 81}, {"Stele", 82}, {"Creator_Empty", 90}, {"Default_Full", 100}, {"Default_Empty", 101},
    }};
};
