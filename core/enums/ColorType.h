#pragma once
#include <array>
#include "core/enums/EnumInfo.h"

// The colour of a piece; `Rnd` asks for a random colour in play.
enum class ColorType : int32_t {
    None = 0,
    RED = 1,
    YELLOW = 2,
    GREEN = 3,
    BLUE = 4,
    PURPLE = 5,
    ORANGE = 6,
    Rnd = 7,
};

template <>
struct EnumInfo<ColorType> {
    static constexpr std::string_view TypeName = "ColorType";
    static constexpr std::array<EnumEntry, 8> Entries{{
        {"None", 0}, {"RED", 1}, {"YELLOW", 2}, {"GREEN", 3}, {"BLUE", 4}, {"PURPLE", 5}, {"ORANGE", 6}, {"Rnd", 7},
    }};
};
