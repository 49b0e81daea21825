#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvane {

// One of the publisher's games in the packaged more-games list.
struct OtherGame {
    int index = 0;        // the game's number, also the number of its icon
    std::string en;       // English name
    std::string kr;       // Korean name
    std::string package;  // the store's package id
};

// The more-games list ("moregamedata/moregames"): the publisher's game lists on the two stores and its games.
struct OtherGameWrapper {
    std::string android;
    std::string ios;
    std::vector<OtherGame> games;
    // None when the text is not such a list.
    static std::optional<OtherGameWrapper> FromJson(std::string_view text);
};

}  // namespace Quorvane
