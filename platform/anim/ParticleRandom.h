#pragma once
#include <cstdint>

namespace platform {

// The random stream of particles and other looks: seeded from the random service's seed (so a seed replays
// the same effects) but apart from it, so what an effect draws never changes the game's own draws.
class ParticleRandom {
public:
    // Uniform float in [min, max].
    static float Range(float min, float max);
    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
};

}  // namespace platform
