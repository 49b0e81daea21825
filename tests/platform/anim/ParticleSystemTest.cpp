/*
 * Checks an emitter that bursts on Play, emits at a steady rate, ages its particles and hands them
 * out as draw items. FrameDriver supplies the objects and the frame steps, and the tests compare
 * particle counts or draw items between steps. Frames are a sixtieth of a second, so counts follow
 * from rate, duration and lifetime. Random draws share one seed, which is what makes an effect
 * repeatable.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/FrameDriver.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/SceneRenderer.h"

using platform::DrawItem;
using platform::ParticleSystem;

namespace {
class ParticleTest : public FrameDriver {
protected:
    // The duration of 0.5 s is twice the lifetime, so particles of the opening burst die while the
    // system is still emitting. Tests change the emitter fields before calling Play.
    ParticleSystem* MakeSystem() {
        platform::GameObject* o = MakeObject("sparks");
        o->transform()->SetPosition({1, 2, 0});
        ParticleSystem* p = o->AddComponent<ParticleSystem>();
        p->emitter.rate = 30;
        p->emitter.burstCount = 5;
        p->emitter.duration = 0.5f;
        p->emitter.lifetime = 0.25f;
        p->emitter.sprite = "Effect_Glow_Red";
        return p;
    }
    static std::vector<DrawItem> Items(const ParticleSystem* p) {
        std::vector<DrawItem> out;
        p->AppendDrawItems(out);
        return out;
    }
};
}  // namespace

TEST_F(ParticleTest, APlayBurstsEmitsForItsDurationAndEndsWhenTheLastParticleDies) {
    ParticleSystem* p = MakeSystem();
    EXPECT_FALSE(p->isPlaying());
    p->Play();
    // The burst is made inside Play, before any frame has run.
    EXPECT_EQ(p->particleCount(), 5);
    Step(6);   // 0.1 s at 30 a second: 3 more
    EXPECT_EQ(p->particleCount(), 8);
    // This completes 30 frames, or 0.5 s, so emission is over. Particles born in the last 0.25 s
    // still live, which keeps isPlaying true; 15 more frames outlast them.
    Step(24);
    EXPECT_FALSE(p->isEmitting());
    EXPECT_TRUE(p->isPlaying());
    EXPECT_GT(p->particleCount(), 0);
    Step(15);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_FALSE(p->isPlaying());
}

TEST_F(ParticleTest, StopLetsParticlesLiveOutOrClearsThem) {
    ParticleSystem* p = MakeSystem();
    p->emitter.loop = true;
    p->Play();
    // 120 frames are 2 s, four times the duration, so only the loop flag can keep it emitting.
    Step(120);
    EXPECT_TRUE(p->isEmitting());
    p->Stop();
    const int left = p->particleCount();
    EXPECT_GT(left, 0);
    Step(1);
    // A plain Stop adds no particles but lets the living ones age, so the count may stay or fall.
    EXPECT_LE(p->particleCount(), left);
    EXPECT_GT(p->particleCount(), 0);
    Step(15);
    EXPECT_FALSE(p->isPlaying());

    p->Play();
    p->Stop(true);
    EXPECT_EQ(p->particleCount(), 0);

    // Hidden, the system stops; Show brings the object back and plays again.
    p->Play();
    p->gameObject()->SetActive(false);
    EXPECT_FALSE(p->isPlaying());
    p->Show();
    EXPECT_TRUE(p->gameObject()->activeSelf());
    // Exactly 5 means that Show began with a new burst and nothing was left over from before the
    // hiding.
    EXPECT_EQ(p->particleCount(), 5);
}

TEST_F(ParticleTest, ParticlesFlyWithGravityFadeOutAndDrawAsSprites) {
    ParticleSystem* p = MakeSystem();
    // With no rate, one burst particle and zero speed, gravity alone moves the single particle, so
    // its place can be worked out.
    p->emitter.rate = 0;
    p->emitter.burstCount = 1;
    p->emitter.lifetime = 1.f;
    p->emitter.startSpeedMin = p->emitter.startSpeedMax = 0;
    p->emitter.startSizeMin = p->emitter.startSizeMax = 0.3f;
    p->emitter.gravity = 4;
    p->emitter.startColor = {1, 0.5f, 0.5f, 0.8f};
    p->Play();
    std::vector<DrawItem> items = Items(p);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].name, "Effect_Glow_Red");
    EXPECT_FLOAT_EQ(items[0].center.x, 1.f);
    EXPECT_FLOAT_EQ(items[0].center.y, 2.f);
    EXPECT_FLOAT_EQ(items[0].size.x, 0.3f);
    EXPECT_FLOAT_EQ(items[0].color.a, 0.8f);

    Step(30);
    items = Items(p);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_FLOAT_EQ(items[0].center.x, 1.f);
    // After 0.5 s the fall is 0.5 * 4 * 0.25 = 0.5, so y is near 1.5. The tolerance leaves room
    // for motion worked out frame by frame.
    EXPECT_NEAR(items[0].center.y, 2.f - 0.5f * 4 * 0.25f, 0.05f);   // about g t² / 2
    // Half of the 1 s life has passed, so the starting alpha of 0.8 has faded to 0.4.
    EXPECT_NEAR(items[0].color.a, 0.4f, 1e-3f);

    // The scene walk draws them for a camera that shows their group.
    MakeObject("camera")->AddComponent<platform::Camera>();
    platform::SceneRenderer renderer;
    platform::DrawList list;
    renderer.Build(list);
    ASSERT_EQ(list.passes.size(), 1u);
    ASSERT_EQ(list.passes[0].items.size(), 1u);
    EXPECT_EQ(list.passes[0].items[0].name, "Effect_Glow_Red");
}

TEST_F(ParticleTest, TheSeedReplaysTheSameEffect) {
    auto run = [&] {
        platform::Random::SetSeed(77);
        ParticleSystem* p = MakeSystem();
        p->emitter.startSpeedMin = 1;
        p->emitter.startSpeedMax = 3;
        p->emitter.startSizeMin = 0.1f;
        p->emitter.startSizeMax = 0.4f;
        p->Play();
        Step(10);
        std::vector<DrawItem> items = Items(p);
        // The system must be gone before the second run; left alive, it would be stepped along and
        // could take draws from the shared generator.
        platform::DestroyImmediate(p->gameObject());
        return items;
    };
    const std::vector<DrawItem> a = run();
    const std::vector<DrawItem> b = run();
    ASSERT_EQ(a.size(), b.size());
    // More than the burst of 5 must be there, so particles emitted during the 10 frames are
    // compared too.
    ASSERT_GT(a.size(), 5u);
    // Without this check the test would also pass if all particles sat in one place.
    bool spread = false;
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].center, b[i].center);
        EXPECT_EQ(a[i].size, b[i].size);
        spread = spread || a[i].center != a[0].center;
    }
    EXPECT_TRUE(spread);
}
