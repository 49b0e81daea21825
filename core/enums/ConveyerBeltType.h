#pragma once
#include <array>
#include "core/enums/EnumInfo.h"

// The place of a cell in a conveyer-belt loop.
enum class ConveyerBeltType : int32_t {
    Start = 0,
    Mid = 1,
    End = 2,
};

template <>
struct EnumInfo<ConveyerBeltType> {
    static constexpr std::string_view TypeName = "ConveyerBeltType";
    static constexpr std::array<EnumEntry, 3> Entries{{
        {"Start", 0}, {"Mid", 1}, {"End", 2},
    }};
};
