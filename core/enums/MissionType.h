/*
 * Numbers the goal families that WorldData stores for each stage. The values run from 0 without
 * gaps, so value and rank agree.
 */
#pragma once
#include <array>
#include "core/enums/EnumInfo.h"

// The goal families of a stage.
enum class MissionType : int32_t {
    OrderN = 0,
    OrderS = 1,
    Wafer = 2,
    Food = 3,
    Bear = 4,
    IceCream = 5,
    Jam = 6,
    Stele = 7,
};

template <>
struct EnumInfo<MissionType> {
    static constexpr std::string_view TypeName = "MissionType";
    static constexpr std::array<EnumEntry, 8> Entries{{
        {"OrderN", 0}, {"OrderS", 1}, {"Wafer", 2}, {"Food", 3}, {"Bear", 4}, {"IceCream", 5}, {"Jam", 6},
        {"Stele", 7},
    }};
};
