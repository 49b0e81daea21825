#pragma once
#include <string>
#include <vector>

#include "platform/math/Vector2.h"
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
    // Size at the end of a particle's life, as a factor of its start size.
    float endSizeFactor = 1.f;
    // Launch directions fill `spread` degrees centred on `direction` (360: every way).
    float direction = 90.f;
    float spread = 360.f;
    // Particles are born anywhere in a box of this size centred on the emitter (zero: at its centre).
    Vector2 shapeBox;
    // Downward pull in units per second squared.
    float gravity = 0.f;
    // Sprite book name each particle draws with.
    std::string sprite = "glow";
    // Texture sheet: the frames' sprite names in order. While `sheetEnabled` and the sheet is not empty, each
    // particle draws a fraction in [frameMin, frameMax] at birth and shows the sheet frame of that fraction.
    std::vector<std::string> sheet;
    bool sheetEnabled = true;
    float frameMin = 0.f, frameMax = 0.f;
    // Live particles are capped; emission pauses while the cap is reached.
    int maxParticles = 200;
};

}  // namespace platform
