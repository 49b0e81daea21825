#pragma once
#include <vector>

#include "platform/anim/ParticleSystem.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

// Pulls the live particles of its object's particle system toward a target, by `speed` × frame time of the
// remaining distance each frame.
class particleAttractorLinear : public platform::Component {
public:
    platform::Ref<platform::GameObject> target;
    float speed = 5.f;

protected:
    void Start() override;
    void Update() override;

private:
    platform::ParticleSystem* ps = nullptr;
    std::vector<platform::ParticleSystem::Particle> buffer;
};
