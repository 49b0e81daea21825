#pragma once
#include <cstdint>
#include <random>

namespace platform {

// The one random service of the game. Draws are our own over mt19937, so a seed replays the same
// sequence on every standard library.
class Random {
public:
    static void SetSeed(uint32_t seed);
    static uint32_t Seed();
    // How many times SetSeed has been called (streams derived from the seed restart when it changes).
    static uint64_t Seedings();
    // Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform integer in [a, b], both ends included.
    static int RangeInclusive(int a, int b);
    // Uniform float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // Uniform float in [0, 1].
    static float Value();
    // Raw 32-bit draw.
    static uint32_t Next();
private:
    static std::mt19937& Engine();
};

}  // namespace platform
