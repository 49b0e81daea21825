#pragma once
#include <array>
#include "core/enums/EnumInfo.h"

// The kind of an animated object of a how-to-play demonstration.
enum class TutorialItemType : int32_t {
    Item = 0,
    Animation = 1,
    Panel = 2,
    Parent = 3,
};

template <>
struct EnumInfo<TutorialItemType> {
    static constexpr std::string_view TypeName = "TutorialItemType";
    static constexpr std::array<EnumEntry, 4> Entries{{
        {"Item", 0}, {"Animation", 1}, {"Panel", 2}, {"Parent", 3},
    }};
};
