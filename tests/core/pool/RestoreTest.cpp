/*
 * Checks the components that send a lent copy back to the pool by themselves after a time.
 * Templates carrying a restore component are lent through the pool, and the tests count the frames
 * until the copy is hidden and parked again. The time comes from RestoreTime, from a
 * SetRestoreTime call or from the length of the animator's current state. At sixty frames to the
 * second, 0.5 s means 30 frames.
 */
#include <gtest/gtest.h>

#include "PoolFixture.h"
#include "core/pool/AnimatorRestore.h"
#include "core/pool/EffectRestore.h"
#include "platform/anim/Animator.h"
#include "platform/object/Transform.h"

using namespace pooltest;
using platform::GameObject;

namespace {

class TimedReturns : public PoolFixture {
protected:
    void SetUp() override {
        PoolFixture::SetUp();
        platform::Templates::Register("Spark", [](GameObject& root) { root.AddComponent<EffectRestore>()->RestoreTime = 0.5f; });
        // The bare base component is given no time here; the test sets it with SetRestoreTime.
        platform::Templates::Register("Banner", [](GameObject& root) { root.AddComponent<BaseRestore>(); });
        platform::Templates::Register("Burst", [](GameObject& root) {
            auto* animator = root.AddComponent<platform::Animator>();
            animator->AddState("Idle", 2.f, true);
            animator->AddState("Pop", 0.75f);
            animator->AddTransition("Idle", "Pop", {{"Go", platform::Animator::Test::Trigger}});
            root.AddComponent<AnimatorRestore>();
        });
        field = MakeObject("Field");
    }
    // Both conditions are needed: Restore_All, for one, hides a copy without parking it.
    bool Home(GameObject* o) const {
        return !o->activeSelf() && o->transform()->parent() == poolObject->transform();
    }
    // Frames until the object is back in the pool (-1 when not within 600 frames).
    int FramesUntilHome(GameObject* o) {
        // Looks before it steps, so 0 means that the object was already home, and the result
        // equals the number of steps taken.
        for (int i = 0; i <= 600; ++i) {
            if (Home(o)) return i;
            Step();
        }
        return -1;
    }
    GameObject* field = nullptr;
};

}  // namespace

TEST_F(TimedReturns, AnEffectGoesBackItsRestoreTimeAfterItIsShown) {
    GameObject* spark = pool->GetObject("Spark", field->transform());
    EXPECT_EQ(FramesUntilHome(spark), 30);
    // Lent again, it counts its time anew.
    Step(7);
    ASSERT_EQ(pool->GetObject("Spark", field->transform()), spark);
    EXPECT_EQ(FramesUntilHome(spark), 30);
}

TEST_F(TimedReturns, SetRestoreTimeReplacesThePendingReturn) {
    struct Case {
        float first;
        float second;
        int stepsBetween;
        int expectedFrames;  // counted from the second call
    };
    // In the first case the old return would come 20 frames after the second call, since 30 were
    // due and 10 have passed; 60 shows that it was cancelled. In the last, equal times still
    // restart the count: 12 frames, not 6.
    const Case cases[] = {{0.5f, 1.f, 10, 60}, {1.f, 0.25f, 10, 15}, {0.2f, 0.2f, 6, 12}};
    for (const Case& c : cases) {
        GameObject* banner = pool->GetObject("Banner", field->transform());
        auto* restore = banner->GetComponent<BaseRestore>();
        restore->SetRestoreTime(c.first);
        Step(c.stepsBetween);
        restore->SetRestoreTime(c.second);
        EXPECT_EQ(FramesUntilHome(banner), c.expectedFrames) << c.first << " then " << c.second;
    }
    // An EffectRestore's own return is replaced as well.
    GameObject* spark = pool->GetObject("Spark", field->transform());
    spark->GetComponent<EffectRestore>()->SetRestoreTime(1.f);
    EXPECT_EQ(FramesUntilHome(spark), 60);
}

TEST_F(TimedReturns, AnAnimatorEffectReplaysItsStateAndGoesBackAtItsEnd) {
    GameObject* burst = pool->GetObject("Burst", field->transform());
    auto* animator = burst->GetComponent<platform::Animator>();
    auto* restore = burst->GetComponent<AnimatorRestore>();
    EXPECT_EQ(restore->m_Animator, animator);
    EXPECT_EQ(restore->m_AnimStateInfo.name, "Idle");
    // Idle loops, yet the copy goes back after one pass of 2 s.
    EXPECT_EQ(FramesUntilHome(burst), 120);

    // Lent again it starts from its default state, not where it was left.
    pool->GetObject("Burst", field->transform());
    animator->SetTrigger("Go");
    Step(10);
    ASSERT_EQ(animator->GetCurrentStateInfo().name, "Pop");
    pool->Restore(burst);
    ASSERT_EQ(pool->GetObject("Burst", field->transform()), burst);
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "Idle");
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.f);
    EXPECT_EQ(FramesUntilHome(burst), 120);
}

TEST_F(TimedReturns, AnAnimatorEffectShownInAnotherStateUsesThatStatesLength) {
    GameObject* burst = MakeObject("Loose", field->transform());
    // Kept hidden while it is put together, so the restore component is first shown with both
    // states in place.
    burst->SetActive(false);
    auto* animator = burst->AddComponent<platform::Animator>();
    animator->AddState("Idle", 2.f, true);
    animator->AddState("Pop", 0.75f);
    auto* restore = burst->AddComponent<AnimatorRestore>();
    burst->SetActive(true);
    animator->Play("Pop", 0.5f);
    // Shown again while in "Pop" half way: hidden resets the animator, so show it through the component's hook.
    restore->SetEnabled(false);
    restore->SetEnabled(true);
    EXPECT_EQ(restore->m_AnimStateInfo.name, "Pop");
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.f);
    // The full 0.75 s of Pop, 45 frames. Going on from half way would take about half as many.
    EXPECT_EQ(FramesUntilHome(burst), 45);
}
