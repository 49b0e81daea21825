/*
 * Ties each analytics event value to the text it is sent under. Values are explicit and leave out
 * 5, and an enumerator and its Entries row have to be changed together, array size included.
 */
#pragma once
#include <array>
#include "core/enums/EnumInfo.h"

// Analytics event names; an event is sent under the name of its value.
enum class FB_EVENT_NAME : int32_t {
    NONE = 0,
    AD = 1,
    STAGE = 2,
    STAGE_LEVEL = 3,
    PLAY_TIME = 4,
    STAGE_10_CLEAR = 6,
    collection = 7,
    CashItem = 8,
    STAGE_15_CLEAR = 9,
    retention_d3 = 10,
};

template <>
struct EnumInfo<FB_EVENT_NAME> {
    static constexpr std::string_view TypeName = "FB_EVENT_NAME";
    static constexpr std::array<EnumEntry, 10> Entries{{
        {"NONE", 0}, {"AD", 1}, {"STAGE", 2}, {"STAGE_LEVEL", 3}, {"PLAY_TIME", 4}, {"STAGE_10_CLEAR", 6},
        {"collection", 7}, {"CashItem", 8}, {"STAGE_15_CLEAR", 9}, {"retention_d3", 10},
    }};
};
