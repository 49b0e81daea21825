/*
 * Ties each analytics parameter value to the text it is sent under. Entries repeats the
 * enumerators by hand, so a new one needs its row and a larger array size; a renamed row changes
 * the parameter name that gets sent.
 */
#pragma once
#include <array>
#include "core/enums/EnumInfo.h"

// Analytics parameter names; a parameter is sent under the name of its value.
enum class FB_EVENT_PARAM_NAME : int32_t {
    NONE = 0,
    location = 1,
    behavior = 2,
    move = 3,
    score = 4,
    star = 5,
    useitem = 6,
    user = 7,
    newuser = 8,
    sale = 9,
    not_sale = 10,
    playnewbie = 11,
    playuser = 12,
    gold = 13,
};

template <>
struct EnumInfo<FB_EVENT_PARAM_NAME> {
    static constexpr std::string_view TypeName = "FB_EVENT_PARAM_NAME";
    static constexpr std::array<EnumEntry, 14> Entries{{
        {"NONE", 0}, {"location", 1}, {"behavior", 2}, {"move", 3}, {"score", 4}, {"star", 5}, {"useitem", 6},
        {"user", 7}, {"newuser", 8}, {"sale", 9}, {"not_sale", 10}, {"playnewbie", 11}, {"playuser", 12},
        {"gold", 13},
    }};
};
