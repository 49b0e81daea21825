/*
 * Shows the star box closed, opening and opened. Bind must run first, as it finds the widgets and
 * hangs two callbacks on the opening animation. ResetView brings back the closed box, and
 * StartOpen stores the prizes and starts the animation. The middle event swaps the boxes and shows
 * the stored prizes; the end event stops the animation and offers the Get and ShowAD buttons. The
 * owner of the view attaches the click handlers through Button.
 */
#include "economy/starreward/UI_StarRewardPopup.h"

#include "core/sound/SoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorState.h"
#include "platform/object/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "platform/widgets/UISprite.h"

namespace {
constexpr const char* IdleState = "Idle";
constexpr const char* OpenState = "Open";
constexpr const char* FindClip = "slate_find";

void Show(platform::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
// A prize sprite's parent object is shown and hidden with it.
void ShowPrize(platform::UISprite* sprite, bool on) {
    if (!sprite) return;
    if (platform::Transform* parent = sprite->transform()->parent()) parent->gameObject()->SetActive(on);
}
void SetCount(platform::UILabel* label, int count) {
    if (label) label->SetText("+" + std::to_string(count));
}
}  // namespace

void UI_StarRewardPopup::Bind(platform::UIBinder& b) {
    _ItemSprite = b.Get<platform::UISprite>("_ItemSprite");
    _ItemSprite_2 = b.Get<platform::UISprite>("_ItemSprite_2");
    _RewardBox = b.Object("_RewardBox");
    _RewardBox_Opend = b.Object("_RewardBox_Opend");
    _ItemCount = b.Get<platform::UILabel>("_ItemCount");
    _ItemCount_2 = b.Get<platform::UILabel>("_ItemCount_2");
    _Buttons = b.Object("_Buttons");
    _Effect = b.Object("_Effect");
    for (const char* name : {"Open", "Get", "ShowAD"}) b.Get<platform::UIButton>(std::string("StarRewardView/_Buttons/") + name);
    auto* ani = gameObject()->AddComponent<platform::Animator>();
    ani->AddState(IdleState, 0.f);
    // The prizes appear 0.45 seconds into the 0.8 second state. The end event lies exactly on the
    // state's length, so changing OpenSeconds moves both together.
    ani->AddState(OpenState, OpenSeconds)
        .AddEvent(MiddleAt, [this] { OpenBoxMiddleCallback(); })
        .AddEvent(OpenSeconds, [this] { OpenBoxEndCallback(); });
    ani->AddBool(OpenedParam, false);
    ani->AddTransition(IdleState, OpenState, {{OpenedParam, platform::Animator::Test::IfTrue}});
    ani->AddTransition(OpenState, IdleState, {{OpenedParam, platform::Animator::Test::IfFalse}});
    _Animator = ani;
}

platform::GameObject* UI_StarRewardPopup::ButtonObject(ButtonType type) const {
    platform::GameObject* row = _Buttons.Get();
    const int i = static_cast<int>(type);
    // The enum value is the child's place under _Buttons, so Open, Get and ShowAD must stay its
    // first three children in that order.
    if (!row || row->transform()->childCount() <= i) return nullptr;
    return row->transform()->GetChild(i)->gameObject();
}

platform::UIButton* UI_StarRewardPopup::Button(ButtonType type) const {
    platform::GameObject* o = ButtonObject(type);
    return o ? o->GetComponent<platform::UIButton>() : nullptr;
}

void UI_StarRewardPopup::ResetView() {
    if (platform::Animator* ani = _Animator.Get()) {
        // The flag is lowered before the rebind, so that the animation does not start to open
        // again when StartOpen enables it later.
        ani->SetBool(OpenedParam, false);
        ani->Rebind();
        ani->SetEnabled(false);
    }
    if (platform::GameObject* box = _RewardBox.Get()) {
        // A reset in the middle of the shake would otherwise leave the box enlarged, or let the
        // running tween scale it again after the reset.
        platform::TweenManager::Kill(box->transform());
        box->transform()->SetLocalScale({1, 1, 1});
    }
    Show(_RewardBox.Get(), true);
    Show(_RewardBox_Opend.Get(), false);
    ShowPrize(_ItemSprite.Get(), false);
    ShowPrize(_ItemSprite_2.Get(), false);
    // The count labels go back to +1, the same amount that StarRewardBox sets in its own Init.
    ShowCounts(1, 1);
    Show(ButtonObject(ButtonType::Open), true);
    Show(ButtonObject(ButtonType::Get), false);
    Show(ButtonObject(ButtonType::ShowAD), false);
    Show(_Effect.Get(), false);
    RePosition();
}

void UI_StarRewardPopup::StartOpen(const std::string& sprite, int count, const std::string& sprite2, int count2) {
    _ItemSpriteName = sprite;
    _ItemCnt = count;
    _ItemSpriteName_2 = sprite2;
    _ItemCnt_2 = count2;
    // Hidden at once, so the box cannot be tapped again while it opens.
    Show(ButtonObject(ButtonType::Open), false);
    if (platform::GameObject* box = _RewardBox.Get()) {
        platform::Transform* t = box->transform();
        platform::Sequence seq = platform::TweenManager::CreateSequence(t);
        // The box grows to 1.15 in 0.225 seconds and shrinks back in another 0.225. It is at
        // normal size again at 0.45, just when the middle event hides it.
        seq.Append(platform::TransformTweens::Scale(t, ShakeScale, MiddleAt / 2));
        seq.Append(platform::TransformTweens::Scale(t, 1, MiddleAt / 2));
    }
    if (platform::Animator* ani = _Animator.Get()) {
        ani->SetEnabled(true);
        ani->SetBool(OpenedParam, true);
    }
}

void UI_StarRewardPopup::OpenBoxMiddleCallback() {
    const std::pair<platform::UISprite*, const std::string*> prizes[] = {{_ItemSprite.Get(), &_ItemSpriteName},
                                                                         {_ItemSprite_2.Get(), &_ItemSpriteName_2}};
    for (const auto& [sprite, name] : prizes) {
        if (!sprite) continue;
        sprite->SetSpriteName(*name);
        // Comes after SetSpriteName so that it works with the new prize's sprite and not with the
        // one before.
        sprite->MakePixelPerfect();
        ShowPrize(sprite, true);
    }
    // Uses the amounts kept by StartOpen. Doubled amounts go straight to ShowCounts later and do
    // not change the stored ones.
    ShowCounts(_ItemCnt, _ItemCnt_2);
    Show(_RewardBox.Get(), false);
    Show(_RewardBox_Opend.Get(), true);
    Show(_Effect.Get(), true);
    if (SoundManager* s = SoundManager::Instance()) s->PlayEffect(FindClip);
}

void UI_StarRewardPopup::OpenBoxEndCallback() {
    if (platform::Animator* ani = _Animator.Get()) {
        // Lowering the flag readies the way back to Idle, and a later StartOpen can raise it
        // again.
        ani->SetBool(OpenedParam, false);
        ani->SetEnabled(false);
    }
    Show(ButtonObject(ButtonType::Open), false);
    Show(ButtonObject(ButtonType::Get), true);
    Show(ButtonObject(ButtonType::ShowAD), true);
    // Must follow the Show calls, because the layout depends on whether ShowAD is active.
    RePosition();
}

void UI_StarRewardPopup::ShowCounts(int count, int count2) {
    SetCount(_ItemCount.Get(), count);
    SetCount(_ItemCount_2.Get(), count2);
}

void UI_StarRewardPopup::RePosition() {
    platform::GameObject* get = ButtonObject(ButtonType::Get);
    platform::GameObject* ad = ButtonObject(ButtonType::ShowAD);
    if (!get) return;
    if (ad && ad->activeSelf()) {
        get->transform()->SetLocalPosition(_leftPos);
        ad->transform()->SetLocalPosition(_rightPos);
    } else {
        // Get may still stand at -130 from the two-button layout, so it is moved back to the
        // middle.
        get->transform()->SetLocalPosition({0, 0, 0});
    }
}

void UI_StarRewardPopup::OnlyGet() {
    Show(ButtonObject(ButtonType::ShowAD), false);
    Show(ButtonObject(ButtonType::Get), true);
    RePosition();
}
