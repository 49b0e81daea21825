/*
 * Drives two developer readouts through simulated frames and checks what they leave behind: the
 * label text, the enabled state and the shared Q7MLog instance.
 */
#include <gtest/gtest.h>

#include "support/FrameDriver.h"
#include "core/util/HUDFPS.h"
#include "core/util/Q7MLog.h"
#include "platform/object/GameObject.h"
#include "platform/render/TextRenderer.h"

using FrameRateOverlay = FrameDriver;

// Headless frames are 1/60 s apart, so every half second of frames shows 60 FPS.
TEST_F(FrameRateOverlay, ShowsTheRateEveryHalfSecondWithTwoDecimals) {
    platform::GameObject* o = MakeObject("fps");
    auto* label = o->AddComponent<platform::TextRenderer>();
    auto* hud = o->AddComponent<HUDFPS>();
    ASSERT_TRUE(hud->isActiveAndEnabled());
    // 0.45 s and then 0.1 s lie on either side of the half-second mark, so the first readout falls
    // inside the second step.
    StepSeconds(0.45f);
    EXPECT_EQ(label->text(), "") << "nothing before the first half second";
    StepSeconds(0.1f);
    EXPECT_EQ(label->text(), "60.00 FPS");
    EXPECT_LT(hud->m_nFrame, 30) << "the count restarts after each readout";
}

TEST_F(FrameRateOverlay, WithoutALabelTheReadoutSwitchesItselfOff) {
    auto* hud = MakeObject("fps")->AddComponent<HUDFPS>();
    EXPECT_FALSE(hud->isActiveAndEnabled());
}

TEST_F(FrameRateOverlay, OnlyOneDeveloperOverlayIsKept) {
    auto* first = MakeObject("log")->AddComponent<Q7MLog>();
    EXPECT_EQ(Q7MLog::Instance, first);
    // Held as a Ref because the object is gone after Step, and Alive can still be asked then.
    platform::Ref<platform::GameObject> second = MakeObject("log 2");
    second->AddComponent<Q7MLog>();
    Step();
    EXPECT_EQ(Q7MLog::Instance, first);
    EXPECT_FALSE(second.Alive()) << "the second copy destroys itself";
}
