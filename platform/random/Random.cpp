/*
 * Draws numbers from one shared mt19937 engine, which starts from g_seed on first use. The integer
 * and float ranges are both built on Next, so each call moves the same sequence on.
 */
#include "platform/random/Random.h"

namespace platform {
namespace {
uint32_t g_seed = 5489u;
uint64_t g_seedings = 0;
}

std::mt19937& Random::Engine() {
    static std::mt19937 engine(g_seed);
    return engine;
}

void Random::SetSeed(uint32_t seed) {
    g_seed = seed;
    ++g_seedings;
    Engine().seed(seed);
}

uint32_t Random::Seed() { return g_seed; }

uint64_t Random::Seedings() { return g_seedings; }

uint32_t Random::Next() { return static_cast<uint32_t>(Engine()()); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Subtracted in 64 bits, since the distance between two ints may not fit in an int.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Rejection sampling keeps the draw unbiased.
    const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    uint64_t draw;
    // For a span of 10 the limit is 4294967290: the top six draws are repeated, so every remainder
    // is equally likely.
    do {
        draw = Next();
    } while (draw >= limit);
    return static_cast<int>(minInclusive + static_cast<int64_t>(draw % span));
}

int Random::RangeInclusive(int a, int b) {
    if (b < a) return a;
    return Range(a, b + 1);
}

// Divided by the largest draw, so 1 itself can come up.
float Random::Value() { return static_cast<float>(Next() / 4294967295.0); }

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace platform
