#pragma once
#include <array>
#include "core/enums/EnumInfo.h"

// The side a cell is fed from: `U` from above (the plain fall), `D` below, `L` left, `R` right; `List` marks a drop-list cell.
enum class DROP_DIR : int32_t {
    U = 0,
    D = 1,
    L = 2,
    R = 3,
    List = 4,
};

template <>
struct EnumInfo<DROP_DIR> {
    static constexpr std::string_view TypeName = "DROP_DIR";
    static constexpr std::array<EnumEntry, 5> Entries{{
        {"U", 0}, {"D", 1}, {"L", 2}, {"R", 3}, {"List", 4},
    }};
};
