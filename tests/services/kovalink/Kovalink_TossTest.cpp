/*
 * Drives one reward notice through its slide, hold and fade by stepping frames, checking its
 * position, alpha and active flag at each stage. The fixture wires the notice, panel and label
 * into the toss by hand, then calls TossAlphaOnFinish, so a test starts with the notice inactive.
 */
#include <gtest/gtest.h>

#include "platform/object/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "services/kovalink/Kovalink_Toss.h"
#include "support/FrameDriver.h"

namespace {

class KovalinkTossTest : public FrameDriver {
protected:
    void SetUp() override {
        FrameDriver::SetUp();
        notice = MakeObject("RewardNotice");
        toss = MakeObject("Toss")->AddComponent<Kovalink_Toss>();
        toss->_RewardNoticePop = notice;
        toss->_TweenAlpha = notice->AddComponent<platform::UIPanel>();
        toss->_RewardNoticeLavel = MakeObject("Label", notice->transform())->AddComponent<platform::UILabel>();
        toss->TossAlphaOnFinish();
    }
    float Y() const { return notice->transform()->localPosition().y; }
    platform::GameObject* notice = nullptr;
    Kovalink_Toss* toss = nullptr;
};

TEST_F(KovalinkTossTest, TheNoticeSlidesInFadesAndGoesBackAboveTheScreen) {
    EXPECT_FALSE(notice->activeSelf());
    toss->ActiveKLToss(3);
    EXPECT_TRUE(notice->activeSelf());
    EXPECT_EQ(toss->_RewardNoticeLavel->text(), "3포인트 를 획득하셨습니다.");
    StepSeconds(Kovalink_Toss::SlideSeconds + 0.05f);
    EXPECT_NEAR(Y(), Kovalink_Toss::ShownPosition.y, 0.5f);
    EXPECT_FLOAT_EQ(toss->_TweenAlpha->alpha(), 1.f);
    // The frames already run 0.05 s past the slide, so this lands just beyond the middle of the
    // fade. The test asks only for less than 0.9, which leaves room for the shape of the fade and
    // for frame rounding.
    StepSeconds(Kovalink_Toss::HoldSeconds + Kovalink_Toss::FadeSeconds / 2);
    EXPECT_LT(toss->_TweenAlpha->alpha(), 0.9f);
    // A new notice meanwhile starts over from the top, fully visible.
    toss->ActiveKLToss(2);
    EXPECT_FLOAT_EQ(toss->_TweenAlpha->alpha(), 1.f);
    EXPECT_NEAR(Y(), Kovalink_Toss::HiddenPosition.y, 0.5f);
    StepSeconds(Kovalink_Toss::SlideSeconds + Kovalink_Toss::HoldSeconds + Kovalink_Toss::FadeSeconds + 0.2f);
    EXPECT_FALSE(notice->activeSelf());
    EXPECT_NEAR(Y(), Kovalink_Toss::HiddenPosition.y, 0.5f);
    EXPECT_FLOAT_EQ(toss->_TweenAlpha->alpha(), 1.f);
}

}  // namespace
