/*
 * Checks what sprites and labels hand to the renderer, by reading the draw list and not the
 * screen. Each test builds widgets through the shared fixture, changes their properties and looks
 * up the resulting draw item. A sprite's item is found by its sprite name and a label's by its
 * text, not by the object's name. Sizes in the list are scaled by the root's transform, so
 * expected values are multiplied by the same scale or compared as ratios.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "platform/render/TextMetrics.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"

using namespace platform;

namespace {

class UIDrawTest : public widgettest::WidgetFixture {
protected:
    // Takes a new draw list on each call and returns a pointer into it, or null when nothing by
    // that name is drawn. The next call replaces the list, so a pointer from an earlier call must
    // not be used after it.
    const DrawItem* Find(const std::string& name) {
        items = Items();
        for (const DrawItem& d : items) {
            if (d.name == name) return &d;
        }
        return nullptr;
    }
    std::vector<DrawItem> items;
};

TEST_F(UIDrawTest, SpritesCarryTheirSliceFillGreyAndTintIntoTheDrawList) {
    GameObject* panel = Panel("Panel", 3);
    auto* gauge = Add<UISprite>("Gauge", panel);
    gauge->SetSpriteName("UI_Gauge_Round");
    gauge->SetType(UISprite::Type::Filled);
    gauge->SetFillMethod(FillMethod::Radial360);
    gauge->SetFillAmount(1.7f);  // clamped
    gauge->SetColor(Color{1, 0.5f, 0.5f, 0.5f});
    panel->GetComponent<UIPanel>()->SetAlpha(0.5f);
    auto* frame = Add<UISprite>("Frame", panel);
    frame->SetSpriteName("UI_Panel_Popup");
    frame->SetType(UISprite::Type::Sliced);
    frame->SetSize({300, 200});

    const DrawItem* g = Find("UI_Gauge_Round");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->fill, FillMethod::Radial360);
    EXPECT_FLOAT_EQ(g->fillAmount, 1.f);
    // The sprite's own alpha of 0.5 is multiplied by the panel's 0.5.
    EXPECT_FLOAT_EQ(g->color.a, 0.25f);
    // The layer is the depth given to the panel, 3.
    EXPECT_EQ(g->sortingLayer, 3);
    EXPECT_EQ(g->sliceBorder, 0);
    const DrawItem* f = Find("UI_Panel_Popup");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->sliceBorder, -1);
    EXPECT_EQ(f->fill, FillMethod::None);
    // The ratio of 300 to 200 is compared because the root's scale cancels out of it.
    EXPECT_NEAR(f->size.x / f->size.y, 1.5f, 1e-4f);

    // Grey-scale: set, the panel is asked to rebuild, and cleared again draws the normal sprite.
    frame->GrayScale(true);
    EXPECT_TRUE(frame->isGray);
    EXPECT_EQ(panel->GetComponent<UIPanel>()->pendingRebuilds(), 1);
    EXPECT_TRUE(Find("UI_Panel_Popup")->gray);
    frame->GrayScale(false);
    EXPECT_FALSE(Find("UI_Panel_Popup")->gray);

    // Nothing shows for an empty fill, a transparent widget or a widget without a sprite.
    gauge->SetFillAmount(0);
    EXPECT_EQ(Find("UI_Gauge_Round"), nullptr);
    frame->SetAlpha(0);
    EXPECT_EQ(Find("UI_Panel_Popup"), nullptr);
}

TEST_F(UIDrawTest, LabelsAlignWrapShrinkAndOutline) {
    auto* label = Add<UILabel>("Label");
    label->SetSize({200, 40});
    label->SetFontSize(40);
    label->SetText("A long line of text");
    label->SetAlignment(TextAlign::Left);
    label->SetOutline(Color::black(), 2);
    label->SetFont("bold");
    const DrawItem* d = Find("A long line of text");
    ASSERT_NE(d, nullptr);
    const float s = root->transform()->lossyScale().x;
    // With the text box 200 wide and centred on the root, its left side lies 100 units left of the
    // middle.
    EXPECT_NEAR(d->center.x, -100 * s, 1e-5f);  // a left-aligned text starts at the rectangle's left side
    EXPECT_FLOAT_EQ(d->fontSize, 40 * s);
    EXPECT_EQ(d->wrapWidth, 0);
    EXPECT_EQ(d->outlineWidth, 2);
    EXPECT_EQ(d->font, "bold");

    label->SetShrinkToFit(true);
    const float shrunk = label->drawnFontSize();
    EXPECT_LT(shrunk, 40);
    EXPECT_LE(TextMetrics::Measure(label->text(), shrunk).x, 200.01f);
    // Dividing by 0.93 gives a size about 7.5% larger. That one must overflow the 200 units, which
    // bounds how far the shrinking may go below the largest size that fits.
    EXPECT_GT(TextMetrics::Measure(label->text(), shrunk / 0.93f).x, 200);  // no smaller than it needs

    label->SetWrap(true);
    label->SetSize({200, 200});
    d = Find("A long line of text");
    EXPECT_NEAR(d->wrapWidth, 200 * s, 1e-5f);
    // Shrinking is still on here, so the full size comes from the wrapping and the taller box.
    EXPECT_FLOAT_EQ(label->drawnFontSize(), 40);  // wrapped in two lines it fits at full size
}

TEST_F(UIDrawTest, NumberedLabelsShowTheCurrentLanguageAndFollowItsChanges) {
    int language = 0;
    UILocalization::SetSource(
        [&](int n) { return (language == 0 ? std::string("확인 ") : std::string("OK ")) + std::to_string(n); },
        [&] { return language; });
    auto* label = Add<UILabel>("Label");
    label->SetTextNumber(10);
    EXPECT_NE(Find("확인 10"), nullptr);
    // Only the source's answer changes; nothing is called on the label, so it has to notice the
    // new language by itself.
    language = 2;
    EXPECT_NE(Find("OK 10"), nullptr);
    label->SetText("plain");
    // Setting plain text drops the number, so going back to the first language must not bring the
    // numbered text back.
    language = 0;
    EXPECT_EQ(label->text(), "plain");
}

}  // namespace
