/*
 * Serves both Range calls from one private generator, so each draw shifts the values that later
 * calls get.
 */
#include "platform/anim/ParticleRandom.h"

#include <random>

#include "platform/random/Random.h"

namespace platform {

namespace {
// The stream restarts whenever the service is seeded (again).
std::mt19937& Stream() {
    static std::mt19937 stream;
    static uint64_t seededAt = 0;
    static bool seeded = false;
    if (!seeded || Random::Seedings() != seededAt) {
        stream.seed(Random::Seed() ^ 0x9e3779b9u);
        seededAt = Random::Seedings();
        seeded = true;
    }
    return stream;
}
}  // namespace

float ParticleRandom::Range(float min, float max) {
    // Keeps 24 bits, which a float holds exactly, so unit stays below 1.
    const float unit = static_cast<float>(Stream()() >> 8) / static_cast<float>(1u << 24);
    return min + (max - min) * unit;
}

int ParticleRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint32_t span = static_cast<uint32_t>(maxExclusive - minInclusive);
    // For the range 7 to 12 the span is 5; a draw of 13 leaves 3 and gives 10.
    return minInclusive + static_cast<int>(Stream()() % span);
}

}  // namespace platform
