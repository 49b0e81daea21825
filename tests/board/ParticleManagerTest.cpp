#include <gtest/gtest.h>

#include <vector>

#include "board/effects/LightningEffect.h"
#include "board/effects/ParticleManager.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "support/FrameDriver.h"

namespace {

class Bundles : public FrameDriver {
protected:
    // A bundle of `systems` systems on a sheet of `total` frames, `perGroup` frames a group.
    ParticleManager* Make(int systems, int total, int perGroup) {
        platform::GameObject* root = MakeObject("Bundle");
        ParticleManager* pm = root->AddComponent<ParticleManager>();
        for (int i = 0; i < systems; ++i) {
            auto* ps = MakeObject("System", root->transform())->AddComponent<platform::ParticleSystem>();
            ps->emitter.sheet = {"a", "b", "c"};
            ps->emitter.duration = 0.2f + 0.1f * static_cast<float>(i);
            ps->emitter.lifetime = 0.5f;
            ps->emitter.burstCount = 3;
            pm->m_ListParticle.push_back(ps);
        }
        pm->m_ListParticle.push_back(nullptr);  // empty entries are skipped
        pm->m_ImageTotalCnt = total;
        pm->m_ImageBundleCnt = perGroup;
        return pm;
    }
};

}  // namespace

// Frame groups: system i shows frame (group start + i) / total, falling back to i / total past the sheet; the
// sampler takes a fraction of 1 to the last frame.
TEST_F(Bundles, EachSystemShowsItsFrameOfTheGroup) {
    struct Case {
        int index, perGroup;
        std::vector<float> frames;
    };
    const std::vector<Case> cases = {{0, 1, {0, 1.f / 3, 2.f / 3}}, {1, 2, {2.f / 3, 1, 2.f / 3}}};
    for (const Case& c : cases) {
        ParticleManager* pm = Make(3, 3, c.perGroup);
        pm->Play({1, 2, 0}, c.index, -2);
        for (size_t i = 0; i < 3; ++i) {
            std::vector<platform::ParticleSystem::Particle> live;
            ASSERT_GT(pm->m_ListParticle[i]->GetParticles(live), 0);
            EXPECT_FLOAT_EQ(live[0].frame, c.frames[i]) << "index " << c.index << " system " << i;
        }
        EXPECT_FLOAT_EQ(pm->DestroyItem, 0.4f + 0.5f) << "the longest system decides the return";
        EXPECT_EQ(pm->transform()->position(), (platform::Vector3{1, 2, -2}));
    }
    EXPECT_EQ(platform::ParticleSystem::SheetFrame(1.f, 3), 2);
    EXPECT_EQ(platform::ParticleSystem::SheetFrame(2.f / 3, 3), 2);
    EXPECT_EQ(platform::ParticleSystem::SheetFrame(0.f, 3), 0);
}

// A tint keeps each system's own alpha and switches the sheet off; a shrinking replay shrinks a full-size copy
// once.
TEST_F(Bundles, TintKeepsAlphaAndReplayShrinksOnce) {
    ParticleManager* pm = Make(2, 3, 1);
    pm->m_ListParticle[1]->emitter.startColor = {1, 1, 1, 0.5f};
    pm->Play({0, 0, 0}, platform::Color{0.2f, 0.4f, 0.6f, 0.1f}, 0);
    EXPECT_FLOAT_EQ(pm->m_ListParticle[0]->startColor().a, 1.f);
    EXPECT_FLOAT_EQ(pm->m_ListParticle[1]->startColor().a, 0.5f);
    EXPECT_FLOAT_EQ(pm->m_ListParticle[1]->startColor().g, 0.4f);
    EXPECT_FALSE(pm->m_ListParticle[0]->emitter.sheetEnabled);
    pm->playAndRestore(true);
    EXPECT_FLOAT_EQ(pm->transform()->localScale().x, 0.3f);
    pm->playAndRestore(true);
    EXPECT_FLOAT_EQ(pm->transform()->localScale().x, 0.3f);
}

// A bolt's texture grid narrows with its length.
TEST(Lightning, ColumnsNarrowWithDistance) {
    const std::vector<std::pair<float, int>> cases = {{1.9f, 4}, {2.f, 3}, {3.9f, 3}, {4.f, 2}, {6.f, 1}, {9.f, 1}};
    for (const auto& [distance, columns] : cases) EXPECT_EQ(LightningEffect::ColumnsFor(distance), columns) << distance;
}
