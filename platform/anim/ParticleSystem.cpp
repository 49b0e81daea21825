/*
 * Simulates particles in a flat list: Play sends the burst, Update ages and moves the live ones,
 * drops the expired ones and then emits new ones, and AppendDrawItems turns the list into sprites.
 * Emission is counted in fractions, so the rate holds at any frame time. Emit applies the particle
 * cap.
 */
#include "platform/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/object/Transform.h"
#include "platform/anim/ParticleRandom.h"
#include "platform/time/Time.h"

namespace platform {

void ParticleSystem::Show() {
    gameObject()->SetActive(true);
    SetEnabled(true);
    Play();
}

void ParticleSystem::Play() {
    emitting = true;
    playTime = 0;
    owed = 0;
    Emit(emitter.burstCount);
}

void ParticleSystem::Stop(bool clear) {
    emitting = false;
    owed = 0;
    if (clear) particles.clear();
}

void ParticleSystem::OnDisable() { Stop(true); }

void ParticleSystem::Emit(int count) {
    const Vector3 origin = transform()->position();
    const float toRadians = std::numbers::pi_v<float> / 180.f;
    // Particles over the cap are dropped, not owed to a later frame.
    for (int i = 0; i < count && static_cast<int>(particles.size()) < emitter.maxParticles; ++i) {
        // Direction 90 with spread 60 gives angles from 60 to 120 degrees.
        const float angle = (emitter.direction + ParticleRandom::Range(-0.5f, 0.5f) * emitter.spread) * toRadians;
        const float speed = ParticleRandom::Range(emitter.startSpeedMin, emitter.startSpeedMax);
        Particle p;
        // Braces evaluate left to right, so x is drawn before y; a fixed order of draws is what
        // lets a seed replay the effect.
        p.position = {origin.x + ParticleRandom::Range(-0.5f, 0.5f) * emitter.shapeBox.x,
                      origin.y + ParticleRandom::Range(-0.5f, 0.5f) * emitter.shapeBox.y};
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        p.size = ParticleRandom::Range(emitter.startSizeMin, emitter.startSizeMax);
        // A constant frame takes no draw, so changing it to a range shifts the random values of
        // later particles.
        p.frame = emitter.frameMin == emitter.frameMax ? emitter.frameMin
                                                       : ParticleRandom::Range(emitter.frameMin, emitter.frameMax);
        particles.push_back(p);
    }
}

void ParticleSystem::Update() {
    const float dt = Time::deltaTime();
    for (Particle& p : particles) {
        p.age += dt;
        // Velocity changes before position: from rest with gravity 10 and a step of 0.1, the
        // particle already falls 0.1 in this step.
        p.velocity.y -= emitter.gravity * dt;
        p.position.x += p.velocity.x * dt;
        p.position.y += p.velocity.y * dt;
    }
    // Runs before emission, so the places freed count towards the cap in this same frame.
    std::erase_if(particles, [&](const Particle& p) { return p.age >= emitter.lifetime; });

    if (!emitting) return;
    playTime += dt;
    // At rate 10 a step of 0.25 owes 2.5: two go out now and 0.5 is carried.
    owed += emitter.rate * dt;
    const int count = static_cast<int>(owed);
    owed -= static_cast<float>(count);
    Emit(count);
    // Tested after emitting, so the step that reaches the duration still sends its full share.
    if (!emitter.loop && playTime >= emitter.duration) emitting = false;
}

int ParticleSystem::GetParticles(std::vector<Particle>& buffer) const {
    const size_t cap = static_cast<size_t>(std::max(emitter.maxParticles, 0));
    // The buffer only grows; entries past the returned count are leftovers and must not be read as
    // live.
    if (buffer.size() < cap) buffer.resize(cap);
    const size_t n = std::min(particles.size(), buffer.size());
    std::copy_n(particles.begin(), n, buffer.begin());
    return static_cast<int>(n);
}

void ParticleSystem::SetParticles(const std::vector<Particle>& buffer, int count) {
    // A negative count becomes 0 before the cast, which would otherwise turn it into a huge size.
    const size_t n = std::min(buffer.size(), static_cast<size_t>(std::max(count, 0)));
    // The cap is not applied here; a longer list is kept, and Emit adds nothing until it shrinks.
    particles.assign(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n));
}

int ParticleSystem::SheetFrame(float fraction, int frames) {
    if (frames <= 0) return 0;
    // The small addition lifts products that rounding left just under a whole number. With 4
    // frames, 0.5 selects frame 2, and 1 gives 4, clamped to 3.
    const int k = static_cast<int>(std::floor(fraction * static_cast<float>(frames) + 1e-4f));
    return std::clamp(k, 0, frames - 1);
}

const std::string& ParticleSystem::SpriteOf(const Particle& p) const {
    if (!emitter.sheetEnabled || emitter.sheet.empty()) return emitter.sprite;
    return emitter.sheet[static_cast<size_t>(SheetFrame(p.frame, static_cast<int>(emitter.sheet.size())))];
}

void ParticleSystem::AppendDrawItems(std::vector<DrawItem>& out) const {
    const float z = transform()->position().z;
    for (const Particle& p : particles) {
        DrawItem& item = out.emplace_back();
        item.kind = DrawItem::Kind::Sprite;
        item.name = SpriteOf(p);
        item.center = p.position;
        // Falls from 1 at birth to 0; a lifetime of zero gives 0 instead of a division by zero.
        const float life = emitter.lifetime > 0 ? std::clamp(1.f - p.age / emitter.lifetime, 0.f, 1.f) : 0.f;
        // Size 0.2 with end factor 0.5 is 0.15 at half life.
        const float size = p.size * (emitter.endSizeFactor + (1.f - emitter.endSizeFactor) * life);
        item.size = {size, size};
        item.color = emitter.startColor.WithAlpha(emitter.startColor.a * life);
        item.sortingLayer = sortingLayer;
        item.sortingOrder = sortingOrder;
        item.z = z;
    }
}

}  // namespace platform
