#pragma once
#include <string>

#include "platform/render/Color.h"

namespace platform {

// The settings of a particle system's emitter. Times in seconds, distances in world units, angles in degrees
// (0 points right, 90 up).
struct ParticleEmitter {
    // Particles per second while emitting, and the particles sent out at once when a play starts.
    float rate = 10.f;
    int burstCount = 0;
    // Seconds a play emits; with `loop` it emits until stopped.
    float duration = 1.f;
    bool loop = false;
    // Life of one particle; its alpha fades from the start colour's to 0 over it.
    float lifetime = 1.f;
    // Launch speed and size drawn uniformly from [min, max]; colour at birth.
    float startSpeedMin = 1.f, startSpeedMax = 1.f;
    float startSizeMin = 0.2f, startSizeMax = 0.2f;
    Color startColor = Color::white();
    // Launch directions fill `spread` degrees centred on `direction` (360: every way).
    float direction = 90.f;
    float spread = 360.f;
    // Downward pull in units per second squared.
    float gravity = 0.f;
    // Sprite book name each particle draws with.
    std::string sprite = "glow";
    // Live particles are capped; emission pauses while the cap is reached.
    int maxParticles = 200;
};

}  // namespace platform
