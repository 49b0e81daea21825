/*
 * Numbers the rows of the weight table whose columns are S_TreeItemType; Last_Test is row 4
 * itself, not a count.
 */
#pragma once
#include <array>
#include "core/enums/EnumInfo.h"

// Rows of the S-tree weight table.
enum class S_TreeSettingType : int32_t {
    Basic = 0,
    Easy = 1,
    Normal = 2,
    Hard = 3,
    Last_Test = 4,
};

template <>
struct EnumInfo<S_TreeSettingType> {
    static constexpr std::string_view TypeName = "S_TreeSettingType";
    static constexpr std::array<EnumEntry, 5> Entries{{
        {"Basic", 0}, {"Easy", 1}, {"Normal", 2}, {"Hard", 3}, {"Last_Test", 4},
    }};
};
