#pragma once
#include <string>
#include <vector>

#include "platform/anim/ParticleEmitter.h"
#include "platform/math/Vector2.h"
#include "platform/object/Component.h"
#include "platform/render/Drawable.h"

namespace platform {

// A simple particle effect: an emitter sends out small sprites from its object's world position, which fly on
// with gravity and fade out. Draws come from the seeded random service, so a seed replays the same effect.
// Particles live in world space: moving the object later does not move them.
class ParticleSystem : public Component, public Drawable {
public:
    // One live particle, in world units.
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float size = 0;
        float age = 0;
        float frame = 0;   // texture-sheet fraction drawn at birth
    };

    ParticleEmitter emitter;
    // Draw order among sprites (see SpriteRenderer) and the camera group that shows the particles.
    int sortingLayer = 0;
    int sortingOrder = 0;
    RenderGroup group = RenderGroup::Board;

    // Switches the object on and plays from the start.
    void Show();
    // Starts a play: clears nothing, sends the burst and emits for the emitter's duration (or until stopped).
    void Play();
    // Stops emitting; with clear the live particles vanish too, otherwise they live out their life.
    void Stop(bool clear = false);
    // Emitting or with live particles left.
    bool isPlaying() const { return emitting || !particles.empty(); }
    bool isEmitting() const { return emitting; }
    int particleCount() const { return static_cast<int>(particles.size()); }

    // The start colour, and the frames given to the texture sheet (a constant when min equals max).
    void SetStartColor(const Color& c) { emitter.startColor = c; }
    const Color& startColor() const { return emitter.startColor; }
    void SetTextureSheetEnabled(bool on) { emitter.sheetEnabled = on; }
    void SetFrameOverTime(float min, float max) { emitter.frameMin = min; emitter.frameMax = max; }
    // The emission box's size.
    void SetShapeScale(float x, float y) { emitter.shapeBox = {x, y}; }
    float duration() const { return emitter.duration; }
    float startLifetime() const { return emitter.lifetime; }

    // Copies the live particles into `buffer` (resized to at most maxParticles) and returns their count; writing
    // them back with SetParticles replaces the live particles by the first `count` of the buffer.
    int GetParticles(std::vector<Particle>& buffer) const;
    void SetParticles(const std::vector<Particle>& buffer, int count);

    // The sheet frame a fraction selects among `frames` frames; the fraction 1 (and beyond) gives the last frame.
    static int SheetFrame(float fraction, int frames);
    // The sprite a particle draws with.
    const std::string& SpriteOf(const Particle& p) const;

    void AppendDrawItems(std::vector<DrawItem>& out) const override;
    RenderGroup drawGroup() const override { return group; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Emit(int count);

    std::vector<Particle> particles;
    bool emitting = false;
    float playTime = 0;
    float owed = 0;   // fractional particles carried to the next frame
};

}  // namespace platform
