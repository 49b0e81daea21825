/*
 * Numbers the line directions and ties each to its name; the values run from 0 without gaps, so
 * value and rank agree.
 */
#pragma once
#include <array>
#include "core/enums/EnumInfo.h"

// The direction of a line effect.
enum class LineType : int32_t {
    LineX = 0,
    LineY = 1,
    CrossLT = 2,
    CrossRT = 3,
};

template <>
struct EnumInfo<LineType> {
    static constexpr std::string_view TypeName = "LineType";
    static constexpr std::array<EnumEntry, 4> Entries{{
        {"LineX", 0}, {"LineY", 1}, {"CrossLT", 2}, {"CrossRT", 3},
    }};
};
