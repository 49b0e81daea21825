/*
 * Numbers the neighbour directions and pairs them with their names, keeping 0 for NONE.
 */
#pragma once
#include <array>
#include "core/enums/EnumInfo.h"

// The eight neighbour directions; `TOP` is Y - 1.
enum class SQR_DIR : int32_t {
    NONE = 0,
    TOP = 1,
    BOTTOM = 2,
    LEFT = 3,
    RIGHT = 4,
    // Opposite diagonals lie two apart, TOPRIGHT 5 and BOTTOMLEFT 7, while straight opposites lie
    // one apart, TOP 1 and BOTTOM 2.
    TOPRIGHT = 5,
    TOPLEFT = 6,
    BOTTOMLEFT = 7,
    BOTTOMRIGHT = 8,
};

template <>
struct EnumInfo<SQR_DIR> {
    static constexpr std::string_view TypeName = "SQR_DIR";
    static constexpr std::array<EnumEntry, 9> Entries{{
        {"NONE", 0}, {"TOP", 1}, {"BOTTOM", 2}, {"LEFT", 3}, {"RIGHT", 4}, {"TOPRIGHT", 5}, {"TOPLEFT", 6},
        {"BOTTOMLEFT", 7}, {"BOTTOMRIGHT", 8},
    }};
};
