/*
 * Each frame copies the particles into a reused buffer, moves them toward the target in x and y,
 * and hands them back to the system.
 */
#include "board/effects/particleAttractorLinear.h"

#include "platform/object/Transform.h"
#include "platform/time/Time.h"

void particleAttractorLinear::Start() { ps = GetComponent<platform::ParticleSystem>(); }

void particleAttractorLinear::Update() {
    platform::GameObject* to = target.Get();
    if (!ps || !to) return;
    const platform::Vector3 goal = to->transform()->position();
    // The step is a share of what remains: speed 5 at 0.02 s gives 0.1, so a particle 10 units
    // away moves 1, then 0.9.
    const float f = speed * platform::Time::deltaTime();
    const int n = ps->GetParticles(buffer);
    for (int i = 0; i < n; ++i) {
        platform::Vector2& p = buffer[static_cast<size_t>(i)].position;
        p.x += (goal.x - p.x) * f;
        p.y += (goal.y - p.y) * f;
    }
    ps->SetParticles(buffer, n);
}
