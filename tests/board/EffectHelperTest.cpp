/*
 * Steps two small effect components frame by frame on bare objects, without a board. One copies
 * its target's position plus an offset until the target gets too high; the other moves live
 * particles a fraction of the remaining distance each frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "board/effects/FollowEffect.h"
#include "board/effects/particleAttractorLinear.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "support/FrameDriver.h"

namespace {
using EffectHelpers = FrameDriver;
}

// A follower keeps to its target (plus the offset) only while the target stays below world height 20.
TEST_F(EffectHelpers, AFollowerStopsAtTheTopLimitAndResumesBelowIt) {
    platform::GameObject* target = MakeObject("Target");
    FollowEffect* follow = MakeObject("Follower")->AddComponent<FollowEffect>();
    follow->m_Target = target;
    follow->m_Offset = {0, 1, 0};
    // The limit looks at the target's height, not the follower's: at 19.5 it still follows,
    // although the offset lifts it to 20.5.
    target->transform()->SetPosition({2, 19.5f, 0});
    Step();
    EXPECT_EQ(follow->transform()->position(), (platform::Vector3{2, 20.5f, 0}));
    // Exactly 20 already stops it, and x stays at 2 as well.
    target->transform()->SetPosition({3, 20, 0});
    Step();
    EXPECT_EQ(follow->transform()->position(), (platform::Vector3{2, 20.5f, 0}));
    target->transform()->SetPosition({3, 4, 0});
    Step();
    EXPECT_EQ(follow->transform()->position(), (platform::Vector3{3, 5, 0}));
}

// The attractor pulls every live particle a share (speed × frame time) of its way to the target each frame.
TEST_F(EffectHelpers, TheAttractorPullsLiveParticlesTowardItsTarget) {
    platform::GameObject* target = MakeObject("Target");
    target->transform()->SetPosition({6, 0, 0});
    platform::GameObject* o = MakeObject("Sparks");
    auto* ps = o->AddComponent<platform::ParticleSystem>();
    // One burst of five motionless, long-lived particles, so any movement comes from the
    // attractor.
    ps->emitter.burstCount = 5;
    ps->emitter.rate = 0;
    ps->emitter.startSpeedMin = ps->emitter.startSpeedMax = 0;
    ps->emitter.lifetime = 10;
    auto* pull = o->AddComponent<particleAttractorLinear>();
    pull->target = target;
    pull->speed = 6;
    Step();
    ps->Play();
    std::vector<platform::ParticleSystem::Particle> live;
    ASSERT_EQ(ps->GetParticles(live), 5);
    Step();
    ps->GetParticles(live);
    // 6 units × speed 6 × 1/60 s gives 0.6.
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(live[static_cast<size_t>(i)].position.x, 6 * 6.f / 60, 1e-4f);
    StepSeconds(2);
    ps->GetParticles(live);
    // Each frame leaves nine tenths of the distance, so after some 120 more almost nothing
    // remains.
    EXPECT_NEAR(live[0].position.x, 6, 0.01f);
}
