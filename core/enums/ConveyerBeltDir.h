#pragma once
#include <array>
#include "core/enums/EnumInfo.h"

// A side of a conveyer-belt cell; the next value is a quarter turn clockwise.
enum class ConveyerBeltDir : int32_t {
    Left = 0,
    Top = 1,
    Right = 2,
    Bottom = 3,
};

template <>
struct EnumInfo<ConveyerBeltDir> {
    static constexpr std::string_view TypeName = "ConveyerBeltDir";
    static constexpr std::array<EnumEntry, 4> Entries{{
        {"Left", 0}, {"Top", 1}, {"Right", 2}, {"Bottom", 3},
    }};
};
