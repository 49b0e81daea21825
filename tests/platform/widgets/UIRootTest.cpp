/*
 * Checks how the interface root maps interface units to screen pixels and how anchors, screen
 * anchors and panels depend on that mapping. The tests set a screen size, run the layout directly
 * or through a frame, and compare widget centres in pixels. Those pixels count from the top left
 * corner, while offsets in the anchors count upwards. The last test turns to the draw list, where
 * panel depth decides the order and panel clipping adds a rectangle.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "platform/widgets/UILayout.h"
#include "platform/widgets/UIScreenAnchor.h"
#include "platform/widgets/UISprite.h"

using namespace platform;

namespace {

class UIRootTest : public widgettest::WidgetFixture {};

TEST_F(UIRootTest, InterfaceSizeFollowsTheFitSwitchesAndTheWideScale) {
    struct Case {
        int w, h;
        bool fitWidth, fitHeight, wide;
        Vector2 size;
    };
    // The manual rectangle is 720 by 1280. Fitting the height of a 540 by 1170 screen gives 540 *
    // 1280 / 1170 = 590.77 units of width. With both switches on, the larger units-per-pixel ratio
    // wins: 720 / 540 beats 1280 / 1170, so the height becomes 1170 * 720 / 540 = 1560.
    const Case cases[] = {
        {540, 960, false, true, false, {720, 1280}},      // 9:16 by height
        {540, 1170, false, true, false, {590.77f, 1280}}, // 9:19.5 keeps the height, loses width
        {540, 1170, true, true, false, {720, 1560}},      // both: the whole manual rectangle stays
        {720, 960, true, true, false, {960, 1280}},       // 3:4 tablet
        {720, 960, true, false, false, {720, 960}},       // width only
        {540, 960, false, false, false, {540, 960}},      // the screen's own pixels
        {1080, 2400, false, true, true, {637.4f, 1416.4f}},  // uniform wide scale 0.001412
    };
    UIRoot::_AdaptveWideSize = 0.001412f;
    for (const Case& c : cases) {
        Screen::SetSize(c.w, c.h);
        root->fitWidth = c.fitWidth;
        root->fitHeight = c.fitHeight;
        UIRoot::adaptiveWide = c.wide;
        // Applies the new screen size and switches at once, so no frame has to pass before the
        // size is read.
        root->Layout();
        const Vector2 s = root->interfaceSize();
        EXPECT_NEAR(s.x, c.size.x, 0.5f) << c.w << "x" << c.h;
        EXPECT_NEAR(s.y, c.size.y, 0.5f) << c.w << "x" << c.h;
    }
}

TEST_F(UIRootTest, AnchorsTieCornersToTheScreenTheSafeAreaAndStretchToTheParent) {
    Screen::SetSize(540, 1170);
    // The second value, 60, is the inset at the bottom, as the expected position of the lower
    // right sprite shows.
    UIRoot::SetSafeArea(0, 60, 0, 90);  // pixels
    auto* topLeft = Add<UISprite>("TopLeft");
    topLeft->SetSize({100, 100});
    // An anchor holds a share of the target, 0 for left or bottom and 1 for right or top, plus an
    // offset in interface units.
    topLeft->leftAnchor = {UIAnchorTarget::Screen, 0, 20};
    topLeft->topAnchor = {UIAnchorTarget::Screen, 1, -20};
    auto* bottomRight = Add<UISprite>("BottomRight");
    bottomRight->SetSize({100, 100});
    bottomRight->rightAnchor = {UIAnchorTarget::SafeArea, 1, -20};
    bottomRight->bottomAnchor = {UIAnchorTarget::SafeArea, 0, 20};
    auto* box = Add<UISprite>("Box");
    box->SetSize({400, 300});
    // Moved off the centre so that the filling child can only match by following its parent, not
    // the root.
    box->transform()->SetLocalPosition({50, 0, 0});
    auto* fill = Add<UISprite>("Fill", box->gameObject());
    // A corner pivot makes sure that stretching centres the child by its edges and not by its
    // pivot.
    fill->SetPivot({0, 1});
    fill->SetAnchors(UIAnchorTarget::Parent, 10, 10, -10, -10);
    root->Layout();

    const float ppu = 1170.f / 1280;  // pixels per interface unit
    const Vector2 tl = CenterPixel(topLeft);
    // The 70 units are the 20 of offset plus half of the sprite's 100, about 64 pixels at this
    // scale.
    EXPECT_NEAR(tl.x, 70 * ppu, 0.5f);
    EXPECT_NEAR(tl.y, 70 * ppu, 0.5f);
    const Vector2 br = CenterPixel(bottomRight);
    EXPECT_NEAR(br.x, 540 - 70 * ppu, 0.5f);
    // The bottom inset is already in pixels, so it is subtracted without the scale; the 70 units
    // are converted.
    EXPECT_NEAR(br.y, 1170 - 60 - 70 * ppu, 0.5f);
    // Margins of 10 on both sides leave 400 - 20 = 380 and 300 - 20 = 280.
    EXPECT_NEAR(fill->size().x, 380, 1e-3f);
    EXPECT_NEAR(fill->size().y, 280, 1e-3f);
    const Vector2 fc = CenterPixel(fill);
    const Vector2 bc = CenterPixel(box);
    EXPECT_NEAR(fc.x, bc.x, 0.5f);
    EXPECT_NEAR(fc.y, bc.y, 0.5f);

    // A new screen shape moves the anchored corner with the next frame's layout.
    Screen::SetSize(720, 960);
    Step();
    // At 960 pixels for 1280 units the scale is 0.75, which puts the centre at 720 - 52.5 = 667.5.
    EXPECT_NEAR(CenterPixel(bottomRight).x, 720 - 70 * (960.f / 1280), 0.5f);
}

TEST_F(UIRootTest, ScreenAnchorsHoldTheirObjectAtASideWithShareAndPixelOffsets) {
    const UILayout::Result r = UILayout::LoadText(
        R"({"name":"Bars","children":[
            {"name":"TopAnchor","type":"anchor","side":"top","relativeOffset":[0,-0.1],"pixelOffset":[0,-48],
             "children":[{"name":"Bar","type":"sprite","sprite":"UI_Panel_Bar","size":[720,80]}]}]})",
        "UI/Bars.json", rootObject->transform());
    ASSERT_TRUE(r) << r.error;
    auto* bar = r.root->transform()->Find("TopAnchor/Bar")->gameObject()->GetComponent<UISprite>();
    Step();
    EXPECT_NEAR(CenterPixel(bar).x, 270, 0.5f);
    // The relative offset takes a tenth of the screen's 960 pixels, 96, and the pixel offset adds
    // 48 unscaled.
    EXPECT_NEAR(CenterPixel(bar).y, 96 + 48, 0.5f);
    Screen::SetSize(540, 1170);  // a taller screen: the bar keeps to its top
    Step();
    // The share grows with the screen, to a tenth of 1170, while the pixel offset stays at 48.
    EXPECT_NEAR(CenterPixel(bar).y, 117 + 48, 0.5f);
    r.root->transform()->Find("TopAnchor")->gameObject()->GetComponent<UIScreenAnchor>()->pixelOffset = {0, 0};
    Step();
    EXPECT_NEAR(CenterPixel(bar).y, 117, 0.5f);
}

TEST_F(UIRootTest, PanelDepthOrdersWidgetsBeforeTheirOwnDepthAndClipsItsWidgets) {
    GameObject* screen = Panel("Screen", 0);
    GameObject* dimmer = Panel("Dimmer", 9);
    GameObject* popup = Panel("Popup", 10);
    auto addSprite = [&](const char* name, GameObject* parent, int depth) {
        auto* s = Add<UISprite>(name, parent);
        s->SetSpriteName(name);
        s->SetDepth(depth);
    };
    // Added in a mixed order, so the order of creation can't produce the expected result.
    addSprite("UI_Panel_Popup", popup, 0);
    addSprite("UI_Button_Green", popup, 5);
    addSprite("UI_Dimmer", dimmer, 0);
    addSprite("UI_Icon_Gold", screen, 50);
    addSprite("UI_Background_1", screen, -1);
    std::vector<std::string> order;
    for (const DrawItem& d : Items()) order.push_back(d.name);
    // The icon's depth of 50 counts only within its own panel: at panel depth 0 it is still drawn
    // before the dimmer at 9 and the popup at 10.
    EXPECT_EQ(order, (std::vector<std::string>{"UI_Background_1", "UI_Icon_Gold", "UI_Dimmer", "UI_Panel_Popup",
                                               "UI_Button_Green"}));

    auto* clipPanel = popup->GetComponent<UIPanel>();
    clipPanel->SetClipping(true);
    clipPanel->SetClipSize({200, 100});
    for (const DrawItem& d : Items()) {
        if (d.name != "UI_Button_Green") continue;
        ASSERT_TRUE(d.clipped);
        // The clip size is given in interface units, while the draw list holds the rectangle
        // scaled by the root.
        EXPECT_NEAR(d.clipMax.x - d.clipMin.x, 200 * root->transform()->lossyScale().x, 1e-5f);
    }
}

}  // namespace
