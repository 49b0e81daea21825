/*
 * Checks how the title screen sorts a screen by height over width, and which camera size,
 * interface scale and anchor scale it writes for it. Classify clears the static results before it
 * calls SetRatioScale, so a shape that writes nothing shows zeros and not the numbers of the case
 * before.
 */
#include <gtest/gtest.h>

#include "platform/object/GameObject.h"
#include "platform/widgets/UIRoot.h"
#include "platform/widgets/UIScreenAnchor.h"
#include "support/FrameDriver.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/flow/UI_Main.h"

namespace {

class ScreenShape : public FrameDriver {
protected:
    void SetUp() override {
        FrameDriver::SetUp();
        title = MakeObject("UI_Main")->AddComponent<UI_Main>();
        title->Top_Anchor = MakeObject("Top_Anchor")->AddComponent<platform::UIScreenAnchor>();
        title->Bottom_Anchor = MakeObject("Bottom_Anchor")->AddComponent<platform::UIScreenAnchor>();
    }
    void Classify(float w, float h) {
        UI_Main::_CameraSize = 0;
        UI_Main::_AdaptveWideSize = 0;
        UI_Main::_IsWideRatio = UI_Main::_isUtraWideRatio = UI_Main::_isUtraWideRatio_S = false;
        UI_ThreeMatch::_isFixScale = false;
        title->Top_Anchor->gameObject()->transform()->SetLocalScale({1, 1, 1});
        title->SetRatioScale(w, h);
    }
    UI_Main* title = nullptr;
};

TEST_F(ScreenShape, EachShapeGetsItsCameraAndInterfaceScale) {
    struct Case {
        float w, h;
        bool wide, ultra, ultraS;
        float camera, scale, anchor;
    };
    // The three camera sizes lie on one line, 3 x r + 0.65: 2160 / 1080 = 2 gives 6.65. The
    // interface scale runs the other way and shrinks as the screen gets taller.
    const Case cases[] = {
        {1080, 2400, false, true, true, 7.3167f, 0.001412f, 1},   // r 2.222
        {1080, 2160, false, true, false, 6.65f, 0.0015649f, 1},   // r exactly 2.0
        {1080, 2000, true, false, false, 6.2056f, 0.0016669f, 1}, // r 1.85
        {1080, 1920, false, false, false, 0, 0, 1},               // r 1.778: no class, nothing written
        {1536, 2048, false, false, false, 0, 0, 0.8f},            // tablet
        {1000, 1000, false, false, false, 0, 0, 1},               // square: none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        Classify(c.w, c.h);
        EXPECT_EQ(UI_Main::_IsWideRatio, c.wide);
        EXPECT_EQ(UI_Main::_isUtraWideRatio, c.ultra);
        EXPECT_EQ(UI_Main::_isUtraWideRatio_S, c.ultraS);
        EXPECT_NEAR(UI_Main::_CameraSize, c.camera, 1e-3);
        // The scales are near 0.0015, so the camera's tolerance of 0.001 would hardly tell them
        // apart.
        EXPECT_NEAR(UI_Main::_AdaptveWideSize, c.scale, 2e-6);
        EXPECT_EQ(UI_ThreeMatch::_isFixScale, c.camera != 0);
        // Classify does not clear this flag, so 1080 x 1920, coming after three true cases, needs
        // it turned back on the way.
        EXPECT_EQ(platform::UIRoot::adaptiveWide, c.camera != 0);
        EXPECT_FLOAT_EQ(title->Top_Anchor->gameObject()->transform()->localScale().x, c.anchor);
    }
    // The loop ended on the square, so the tablet is classified again before its offsets are read.
    Classify(1536, 2048);
    EXPECT_FLOAT_EQ(title->Bottom_Anchor->relativeOffset.y, 0.1f);
    EXPECT_FLOAT_EQ(title->Top_Anchor->relativeOffset.y, 0.01f);
}

}  // namespace
