#include "platform/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/object/Transform.h"
#include "platform/random/Random.h"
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
    for (int i = 0; i < count && static_cast<int>(particles.size()) < emitter.maxParticles; ++i) {
        const float angle = (emitter.direction + Random::Range(-0.5f, 0.5f) * emitter.spread) * toRadians;
        const float speed = Random::Range(emitter.startSpeedMin, emitter.startSpeedMax);
        Particle p;
        p.position = {origin.x, origin.y};
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        p.size = Random::Range(emitter.startSizeMin, emitter.startSizeMax);
        particles.push_back(p);
    }
}

void ParticleSystem::Update() {
    const float dt = Time::deltaTime();
    for (Particle& p : particles) {
        p.age += dt;
        p.velocity.y -= emitter.gravity * dt;
        p.position.x += p.velocity.x * dt;
        p.position.y += p.velocity.y * dt;
    }
    std::erase_if(particles, [&](const Particle& p) { return p.age >= emitter.lifetime; });

    if (!emitting) return;
    playTime += dt;
    owed += emitter.rate * dt;
    const int count = static_cast<int>(owed);
    owed -= static_cast<float>(count);
    Emit(count);
    if (!emitter.loop && playTime >= emitter.duration) emitting = false;
}

void ParticleSystem::AppendDrawItems(std::vector<DrawItem>& out) const {
    const float z = transform()->position().z;
    for (const Particle& p : particles) {
        DrawItem item;
        item.kind = DrawItem::Kind::Sprite;
        item.name = emitter.sprite;
        item.center = p.position;
        item.size = {p.size, p.size};
        const float life = emitter.lifetime > 0 ? std::clamp(1.f - p.age / emitter.lifetime, 0.f, 1.f) : 0.f;
        item.color = emitter.startColor.WithAlpha(emitter.startColor.a * life);
        item.sortingLayer = sortingLayer;
        item.sortingOrder = sortingOrder;
        item.z = z;
        out.push_back(std::move(item));
    }
}

}  // namespace platform
