#include "ui/popups/PopupSlotRules.h"

#include <array>

namespace {
using Kind = PopupSlotRule::Kind;
constexpr Kind P = Kind::Parents, C = Kind::Child, K = Kind::Keep;
constexpr std::string_view Popup = "popup", Reward = "reward", Over = "gameover", None = "";

constexpr std::array<PopupSlotRule, 61> Rules{{
    {P, true, Reward},   // 0 daily reward
    {P, true, Popup},    // 1 options
    {P, true, Popup},    // 2 shop
    {C, false, None},    // 3 result (scene)
    {C, true, Over},     // 4 continue offer
    {C, true, Popup},    // 5 how to play
    {C, false, Popup},   // 6 stage goals (filled by the stage driver)
    {C, true, Popup},    // 7 remove-adverts offer
    {C, true, Popup},    // 8 rating request
    {P, true, Reward},   // 9 special gift
    {P, true, Popup},    // 10 games service
    {P, true, Popup},    // 11 gateway
    {C, true, Reward},   // 12 super sale
    {P, true, Popup},    // 13 quit confirmation
    {C, true, Popup},    // 14 game over
    {C, true, Popup},    // 15 booster purchase
    {P, true, None},     // 16 stage clear
    {P, true, Popup},    // 17 pause
    {P, true, None},     // 18 stage result
    {C, true, Popup},    // 19 truck info
    {C, false, Popup},   // 20 truck sale
    {P, true, Popup},    // 21 truck album
    {C, true, Popup},    // 22 truck album
    {C, false, None},    // 23 scene
    {C, true, Reward},   // 24 reward truck
    {K, false, Reward},  // 25 best truck
    {P, true, Popup},    // 26 special mission
    {P, true, Reward},   // 27 mission reward
    {K, false, Popup},   // 28 scene
    {K, false, Popup},   // 29 truck tutorial
    {K, false, Popup},   // 30 scene
    {K, false, Popup},   // 31 scene
    {P, true, Popup},    // 32 language
    {P, false, Popup},   // 33 notice (filled by notice_setting)
    {P, true, Popup},    // 34 free reward
    {P, true, Popup},    // 35 special item
    {P, true, Popup},    // 36 special item (truck shop)
    {K, true, Popup},    // 37 random truck box
    {P, true, Popup},    // 38 share reward
    {P, true, Popup},    // 39 stage preview
    {P, false, None},    // 40 scene
    {P, false, Popup},   // 41 scene
    {P, true, Popup},    // 42 one-button message
    {P, true, Popup},    // 43 two-button message
    {P, true, Popup},    // 44 one-button message with image
    {P, true, Popup},    // 45 two-button message with image
    {P, false, Popup},   // 46 scene
    {P, false, Popup},   // 47 scene
    {P, false, Popup},   // 48 scene
    {P, false, Popup},   // 49 scene
    {K, true, Popup},    // 50 collection
    {K, false, Popup},   // 51 scene
    {K, false, Popup},   // 52 scene
    {K, false, Popup},   // 53 scene
    {K, false, Popup},   // 54 scene
    {K, false, Popup},   // 55 scene
    {K, false, Popup},   // 56 scene
    {K, true, Popup},    // 57 advert present
    {K, false, Popup},   // 58 star-reward holder
    {K, false, None},    // 59 reward points
    {P, true, Popup},    // 60 purchases granted later
}};
constexpr PopupSlotRule Outside{K, false, None};
}  // namespace

const PopupSlotRule& PopupSlotRules::Of(int slot) {
    return slot >= 0 && slot < static_cast<int>(Rules.size()) ? Rules[static_cast<size_t>(slot)] : Outside;
}
