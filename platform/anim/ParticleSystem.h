#pragma once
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

    void AppendDrawItems(std::vector<DrawItem>& out) const override;
    RenderGroup drawGroup() const override { return group; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float size = 0;
        float age = 0;
    };
    void Emit(int count);

    std::vector<Particle> particles;
    bool emitting = false;
    float playTime = 0;
    float owed = 0;   // fractional particles carried to the next frame
};

}  // namespace platform
