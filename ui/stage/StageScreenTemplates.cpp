// The in-stage screen's pooled pieces: flying goal pictures, floating score numbers, banners, star bursts and the
// booster scenes. Built in code: they are few and carry behaviour.
#include "core/pool/EffectRestore.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorState.h"
#include "platform/object/GameObject.h"
#include "platform/object/Templates.h"
#include "platform/render/Color.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TransformTweens.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/UIThreeMatchCollection.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/stage/TextBanner.h"

namespace {

// Pooled pieces draw over the screen's widgets and under the raised booster button's.
constexpr int FlyDepth = 900;
constexpr float GoalPictureSize = 72.f;

// Adds a sprite to `o` itself, not to a child, so the sprite moves, turns and scales with that
// object.
platform::UISprite* AddSprite(platform::GameObject& o, const char* sprite, float w, float h, int depth) {
    auto* s = o.AddComponent<platform::UISprite>();
    s->SetSpriteName(sprite);
    s->SetSize({w, h});
    s->SetDepth(depth);
    return s;
}

// Ribbon and text are children of the root, so TextBanner's scaling of the root pops both in
// together. Heights follow the font: at size 64 the ribbon is 153.6 high and the text box 102.4.
void Banner(platform::GameObject& root, const char* ribbon, float width, float fontSize, float showTime) {
    auto* banner = root.AddComponent<TextBanner>();
    banner->ShowTime = showTime;
    platform::GameObject* back = platform::GameObject::Create("Back", root.transform());
    banner->Back = AddSprite(*back, ribbon, width, fontSize * 2.4f, FlyDepth);
    // Sliced keeps the ribbon's borders undistorted when it is stretched to the banner's width.
    banner->Back->SetType(platform::UISprite::Type::Sliced);
    platform::GameObject* text = platform::GameObject::Create("Text", root.transform());
    auto* label = text->AddComponent<platform::UILabel>();
    // Leaves 30 units free on either side of the centred text box; longer texts shrink to fit it.
    label->SetSize({width - 60, fontSize * 1.6f});
    label->SetFontSize(fontSize);
    label->SetFont("bold");
    label->SetShrinkToFit(true);
    label->SetOutline(platform::Color::FromRgb(0x5a1a10), 3);
    // One above the ribbon, which would otherwise compete with the text for the same depth.
    label->SetDepth(FlyDepth + 1);
    banner->Text = label;
}

void BoosterScene(platform::GameObject& root, const char* icon, float size) {
    AddSprite(root, icon, size, size, FlyDepth + 5);
}

// The hammer's swing: raised back, down onto the cell at the strike, then back upright.
constexpr float HammerRaised = 35.f, HammerDown = -20.f, HammerRaise = 0.15f;
void HammerScene(platform::GameObject& root) {
    BoosterScene(root, "UI_Icon_Hammer", 60);
    platform::Transform* t = root.transform();
    auto* ani = root.AddComponent<platform::Animator>();
    ani->AddState(UI_ThreeMatch::HammerSwing, UI_ThreeMatch::HammerSwingLength)
        .AddEvent(0.f, [t] { platform::TransformTweens::LocalRotateZ(t, HammerRaised, HammerRaise); })
        .AddEvent(HammerRaise, [t] {
            // InBack first pulls slightly past the raised angle and then speeds up, so the hammer
            // is fastest as it reaches the cell.
            platform::TransformTweens::LocalRotateZ(t, HammerDown, UI_ThreeMatch::HammerStrikeAt - HammerRaise)
                .SetEase(platform::Ease::InBack);
        })
        .AddEvent(UI_ThreeMatch::HammerStrikeAt, [t] {
            // Takes up exactly the rest of the state, so the hammer is upright again when the
            // swing ends.
            platform::TransformTweens::LocalRotateZ(t, 0.f, UI_ThreeMatch::HammerSwingLength - UI_ThreeMatch::HammerStrikeAt);
        });
}

}  // namespace

// Registers a builder for each pooled piece; a builder receives an empty root and adds the
// components to it.
void UI_ThreeMatch::RegisterTemplates() {
    // PF_ScoreText stands for the whole set: once it is registered, a repeated call adds nothing.
    // A template added below therefore needs no check of its own.
    if (platform::Templates::Has(PF_ScoreText)) return;
    platform::Templates::Register(PF_GetMissionItem, [](platform::GameObject& root) {
        // Depth 910, above the banners, score numbers and booster icons, so a flying goal picture
        // stays visible over them.
        AddSprite(root, "UI_White", GoalPictureSize, GoalPictureSize, FlyDepth + 10);
    });
    platform::Templates::Register(PF_ScoreText, [](platform::GameObject& root) {
        auto* label = root.AddComponent<platform::UILabel>();
        label->SetSize({200, 50});
        label->SetFontSize(40);
        label->SetFont("bold");
        label->SetOutline(platform::Color::black(), 3);
        // Same depth as the banner ribbons and one below the banner texts.
        label->SetDepth(FlyDepth);
    });
    platform::Templates::Register(PF_TextCombo, [](platform::GameObject& root) {
        // The last argument is the banner's ShowTime in seconds, pop-in included.
        Banner(root, "UI_Panel_Title", 520, 64, 1.2f);
    });
    platform::Templates::Register(PF_TextBonus, [](platform::GameObject& root) {
        Banner(root, "UI_Panel_Title", 560, 72, 1.1f);
    });
    platform::Templates::Register(PF_MoveWarning, [](platform::GameObject& root) {
        Banner(root, "UI_Panel_Dark", 560, 52, 1.5f);
    });
    platform::Templates::Register(PF_GetStarEffect, [](platform::GameObject& root) {
        // Depth 898 puts the glow behind the score numbers and banners.
        AddSprite(root, "Effect_Glow_yellow", 110, 110, FlyDepth - 2);
        // The piece has no animator; its time on screen is set by RestoreTime alone.
        root.AddComponent<EffectRestore>()->RestoreTime = 0.5f;
    });
    platform::Templates::Register(PF_StelePiece, [](platform::GameObject& root) {
        AddSprite(root, "Effect_Glow", 90, 90, FlyDepth - 2);
        root.AddComponent<EffectRestore>()->RestoreTime = 0.6f;
    });
    // Passed directly since HammerScene already takes the root; of the three booster scenes it
    // alone gets an animator here.
    platform::Templates::Register(PF_Cash_Hammer, HammerScene);
    platform::Templates::Register(PF_Cash_Bomb, [](platform::GameObject& root) { BoosterScene(root, "UI_Icon_CrossBomb", 120); });
    platform::Templates::Register(PF_Cash_Thunder, [](platform::GameObject& root) {
        BoosterScene(root, "UI_Icon_ColorThunder", 120);
    });
    // Behind the same guard, so the collection's templates are registered along with this set.
    UIThreeMatchCollection::RegisterTemplates();
}
