#pragma once
#include <span>
#include <string_view>

// The name of every clip the game plays: the scene gives them to the sound manager, and each has a file
// "<name>.wav" in the sound folder, rendered from the sound book.
class GameClips {
public:
    static std::span<const std::string_view> Names();
    // The background tunes among them (looping music).
    static std::span<const std::string_view> Music();
};
