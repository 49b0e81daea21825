/*
 * Runs a gift box that pays one bonus piece for an advert. Build binds the layout, creates the
 * animations and calls Init, which leaves the box closed and scaled to nothing until
 * AppearADRewardBox grows it. A tap asks for the advert, and its success opens the box; the end of
 * the opening calls RewardAnimation, which draws the piece, asks the board to place it and starts
 * the icon's flight. ItemEffect gives that flight its ends once the board names the cell. CanUse
 * blocks taps while an advert is pending, and grant limits the box to one payout per stage play.
 */
#include "economy/rewards/UI_ADPresent.h"

#include "core/anim/EnhancedAnimationSequences.h"
#include "core/anim/Rocking.h"
#include "economy/ads/AdManager.h"
#include "economy/rewards/ADPresentPieces.h"
#include "engine/MatchManager.h"
#include "platform/anim/Animator.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILayout.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/tweeners/TweenPosition.h"
#include "platform/widgets/tweeners/TweenScale.h"
#include "ui/popups/Popup_Manager.h"

namespace {
// The icon's reward flight: it pops up over the box, flies to the cell, then shrinks into the new piece.
constexpr float PopSeconds = 0.35f, FlySeconds = 0.6f, LandSeconds = 0.15f;
constexpr float PopScale = 1.25f;
constexpr float AppearSeconds = 0.4f;
// The values serve as both the position of a step in ClickAnimation and the argument its listener
// switches on, so they must follow the order of the lengths.
enum Phase { Pop = 0, Fly = 1, Land = 2 };
}  // namespace

UI_ADPresent* UI_ADPresent::Build(platform::GameObject* holder, std::string* error) {
    if (!holder) return nullptr;
    UI_ADPresent* box = nullptr;
    const platform::UILayout::Result built =
        platform::UILayout::Load(LayoutName, holder->transform(), [&](platform::UIBinder& b) {
            box = holder->AddComponent<UI_ADPresent>();
            box->Box = b.Object("Box");
            box->BoxButton = b.Get<platform::UIButton>("Box");
            box->BoxImage = b.Get<platform::UISprite>("BoxImage");
            box->RewardIcon = b.Get<platform::UISprite>("RewardIcon");
            box->_Effect = b.Object("OpenEffect");
            if (platform::GameObject* mark = b.Object("AdMark")) box->HideObjects.push_back(mark);
            if (platform::GameObject* icon = b.Object("MoveItem0")) {
                auto* flight = icon->AddComponent<platform::TweenPosition>();
                flight->duration = FlySeconds;
                flight->ease = platform::Ease::InOutQuad;
                // The flight stays off until the Fly step plays it.
                flight->SetEnabled(false);
                box->MoveItems.push_back(flight);
            }
            // The glow sits in both lists: Init lights it, and ShowHideObjects(false) puts it out
            // together with the advert mark when the box opens.
            if (platform::GameObject* light = b.Object("ReadyGlow")) {
                box->ActiveObjectList.push_back(light);
                box->HideObjects.push_back(light);
            }
            if (box->_Effect) box->DeactiveObjectList.push_back(box->_Effect);
        });
    if (!built) {
        if (error) *error = built.error;
        platform::Log::Error(built.error);
        return nullptr;
    }
    if (!box) return nullptr;
    if (box->BoxButton) {
        box->BoxButton->disabledSprite = "";
        box->BoxButton->onClick.push_back([box] { box->OnClickBox(); });
    }
    // Must come before Init, which resets the components created here. Init also sets the box's
    // scale to zero, and that scale is read here as the size the box grows to.
    box->BuildAnimations();
    box->Init();
    return box;
}

void UI_ADPresent::BuildAnimations() {
    if (BoxImage) {
        cover = BoxImage->gameObject()->AddComponent<Rocking>();
        cover->SetLoop(true);
        cover->RotateZ_Max = 8;
        cover->RotateZ_Min = -8;
        cover->RepeatTime = 0.5f;
    }
    if (Box) {
        AppearTween = Box->AddComponent<platform::TweenScale>();
        AppearTween->from = platform::Vector3::zero();
        AppearTween->to = Box->transform()->localScale();
        AppearTween->duration = AppearSeconds;
        AppearTween->ease = platform::Ease::OutBack;
        AppearTween->SetEnabled(false);
        // The box opens by a shake, then the end of the opening raises the reward.
        BoxAnimator = Box->AddComponent<platform::Animator>();
        BoxAnimator->AddState("Idle", 0.f, true);
        BoxAnimator->AddState(OpenState, OpenSeconds)
            .AddEvent(0.f,
                      [this] {
                          if (!BoxImage) return;
                          platform::Transform* t = BoxImage->transform();
                          platform::TweenManager::Kill(t);
                          // Two half-length loops, up to 1.2 and back, fill exactly the time of
                          // the opening.
                          platform::TransformTweens::Scale(t, 1.2f, OpenSeconds * 0.5f).SetLoops(2, platform::LoopType::Yoyo);
                      })
            .AddEvent(OpenSeconds, [this] { RewardAnimation(); });
        BoxAnimator->AddBool(BoxOpenFlag);
        BoxAnimator->AddTransition("Idle", OpenState, {{BoxOpenFlag, platform::Animator::Test::IfTrue}});
        // RewardAnimation clears the flag, which lets the animator return to idle and be ready for
        // another opening.
        BoxAnimator->AddTransition(OpenState, "Idle", {{BoxOpenFlag, platform::Animator::Test::IfFalse}});
    }
    ClickAnimation = gameObject()->AddComponent<EnhancedAnimationSequences>();
    ClickAnimation->Animations.resize(3);
    const float lengths[] = {PopSeconds, FlySeconds, LandSeconds};
    for (int i = 0; i < 3; ++i) {
        EnhancedAnimationSequences::SequenceEvent& e = ClickAnimation->Animations[static_cast<size_t>(i)];
        // The steps take 0.35, 0.6 and 0.15 seconds, 1.1 in all.
        e.Duration = lengths[i];
        e.Argument.arg_int = i;
        e.Action.AddListener([this](const EnhancedAnimationSequences::CustomEventArg& arg) {
            // Looked up when the step runs, and only the first item is animated. Without one the
            // steps pass with nothing to see.
            platform::TweenPosition* flight = MoveItems.empty() ? nullptr : MoveItems.front();
            if (!flight) return;
            platform::Transform* icon = flight->transform();
            switch (arg.arg_int) {
                case Pop:
                    icon->SetLocalScale(platform::Vector3::zero());
                    platform::TransformTweens::Scale(icon, PopScale, PopSeconds).SetEase(platform::Ease::OutBack);
                    break;
                case Fly:
                    flight->ResetToBeginning();
                    flight->PlayForward();
                    break;
                case Land:
                    platform::TransformTweens::Scale(icon, 0.f, LandSeconds);
                    break;
                default: break;
            }
        });
    }
}

void UI_ADPresent::ShowHideObjects(bool on) {
    for (platform::GameObject* o : HideObjects)
        if (o) o->SetActive(on);
}

void UI_ADPresent::Init() {
    CanUse = true;
    // A reward sequence still running would hide the advert mark and glow at its end, after this
    // reset had shown them.
    StopAllCoroutines();
    for (platform::GameObject* o : DeactiveObjectList)
        if (o) o->SetActive(false);
    // Goes after the switching off, so an object in both lists ends up active.
    for (platform::GameObject* o : ActiveObjectList)
        if (o) o->SetActive(true);
    ShowHideObjects(true);
    if (cover) {
        // Switched off and on again because enabling a component that is already enabled would
        // change nothing.
        cover->SetEnabled(false);
        cover->SetEnabled(true);
    }
    if (BoxImage) {
        BoxImage->SetSpriteName(ClosedSprite);
        BoxImage->transform()->SetLocalScale(platform::Vector3::one());
    }
    if (BoxButton) BoxButton->SetIsEnabled(true);
    if (BoxAnimator) BoxAnimator->SetBool(BoxOpenFlag, false);
    for (platform::TweenPosition* flight : MoveItems) {
        if (!flight) continue;
        // A pop or landing tween still at work would overwrite the scale set below.
        platform::TweenManager::Kill(flight->transform());
        flight->SetEnabled(false);
        flight->transform()->SetLocalScale(platform::Vector3::one());
        flight->gameObject()->SetActive(false);
    }
    if (RewardIcon) {
        RewardIcon->SetColor(platform::Color::white());
        if (platform::Transform* holder = RewardIcon->transform()->parent()) holder->gameObject()->SetActive(false);
    }
    if (AppearTween) AppearTween->SetEnabled(false);
    // The box is hidden by zero scale, not by deactivating it. The appear tween is disabled first
    // so that it does not write the scale again.
    if (Box) Box->transform()->SetLocalScale(platform::Vector3::zero());
    if (_Effect) _Effect->SetActive(false);
    Visible = false;
    drawnType = ItemType::None;
    drawnColor = ColorType::None;
}

void UI_ADPresent::AppearADRewardBox() {
    // Repeated calls do not replay the entrance; Init clears the flag for the next one.
    if (Visible) return;
    Visible = true;
    if (BoxImage) BoxImage->SetSpriteName(ClosedSprite);
    if (AppearTween) {
        AppearTween->ResetToBeginning();
        AppearTween->PlayForward();
    }
}

void UI_ADPresent::OnClickBox() {
    const MatchManager* mm = MatchManager::Instance();
    if (!mm || mm->m_MatchState != MatchState::Playing || !CanUse) return;
    AdManager* ads = AdManager::Instance;
    if (!ads) return;
    // Cleared before the request, so a second tap cannot ask for another advert while this one is
    // pending.
    CanUse = false;
    askTicket = grant.Ask();
    const int ticket = askTicket;
    platform::Ref<platform::GameObject> self(gameObject());
    const bool shown = ads->Ad_Show(
        [this, self, ticket](bool ok) {
            // The captured ticket names the play of this very request, while askTicket may since
            // have been replaced. An advert from an earlier play is dropped whether it succeeded
            // or failed, so it cannot change the new play's CanUse.
            if (!self.Alive() || ticket != OncePerStage::CurrentPlay()) return;
            AdEndCallback(ok);
        },
        nullptr, AdManager::AdvertPoints);
    if (!shown) CanUse = true;
}

void UI_ADPresent::AdEndCallback(bool _isSuccess) {
    if (!_isSuccess) {
        // A failed advert allows another try only while this play's grant is unspent.
        if (!grant.Granted()) CanUse = true;
        return;
    }
    // A second success in the same play stops here. After a payout CanUse stays false until Init.
    if (!grant.Take(askTicket)) return;
    BoxOpenAnimation();
}

void UI_ADPresent::BoxOpenAnimation() {
    ShowHideObjects(false);
    // The animator's open state calls RewardAnimation at its end; without an animator it is called
    // directly, so the reward is still given.
    if (BoxAnimator) BoxAnimator->SetBool(BoxOpenFlag, true);
    else RewardAnimation();
}

void UI_ADPresent::RewardAnimation() {
    if (BoxAnimator) BoxAnimator->SetBool(BoxOpenFlag, false);
    if (BoxImage) BoxImage->SetSpriteName(OpenSprite);
    if (_Effect) _Effect->SetActive(true);
    if (BoxButton) BoxButton->SetIsEnabled(false);
    // Type and colour are drawn once and kept, so the flying icon and the piece placed on the
    // board come from the same draw.
    drawnType = GetItemType();
    drawnColor = GetAppearColorType();
    ShowHideObjects(false);
    const std::string icon = GetItemString(drawnType, drawnColor);
    for (size_t i = 0; i < MoveItems.size(); ++i) {
        platform::TweenPosition* flight = MoveItems[i];
        if (!flight) continue;
        flight->gameObject()->SetActive(i == 0);
        if (i == 0)
            if (auto* sprite = flight->GetComponent<platform::UISprite>()) sprite->SetSpriteName(icon);
    }
    // The board receives the length of the icon sequence as its delay, and reports the chosen
    // cells back through ItemEffect.
    if (drawnType != ItemType::None)
        if (MatchManager* mm = MatchManager::Instance())
            mm->AD_BonusItem([this](std::vector<platform::Vector3> cells) { ItemEffect(cells); },
                             ClickAnimation ? ClickAnimation->GetAllDelay() : 0.f, {drawnType},
                             {ADPresentPieces::PlacedColor(drawnType, drawnColor)});
    if (!ClickAnimation) return;
    StartCoroutine(ClickAnimation->RunAnimation([this] {
        if (!MoveItems.empty() && MoveItems.front()) {
            // The landing step shrank the icon to nothing, so its scale is restored for the next
            // use before it is hidden.
            MoveItems.front()->transform()->SetLocalScale(platform::Vector3::one());
            MoveItems.front()->gameObject()->SetActive(false);
        }
        ShowHideObjects(false);
    }));
}

void UI_ADPresent::ItemEffect(const std::vector<platform::Vector3>& boardPositions) {
    for (size_t i = 0; i < boardPositions.size(); ++i) {
        // Cells and icons pair up by index. Build adds at most one icon, so a second cell would
        // only be logged.
        if (i >= MoveItems.size() || !MoveItems[i]) {
            platform::Log::Info("MoveItems Not contain  : " + std::to_string(i));
            continue;
        }
        platform::TweenPosition* flight = MoveItems[i];
        platform::Vector3 target;
        // If no target can be worked out, the flight keeps the ends it had.
        if (!ADPresentPieces::IconTarget(flight->transform(), boardPositions[i], target)) continue;
        // Both ends are in the icon's local space, the start being where the icon is now.
        flight->from = flight->transform()->localPosition();
        flight->to = target;
    }
}

ItemType UI_ADPresent::GetItemType() { return ADPresentPieces::GetItemType(); }
ColorType UI_ADPresent::GetAppearColorType() { return ADPresentPieces::GetAppearColorType(); }
std::string UI_ADPresent::GetItemString(ItemType type, ColorType color) {
    return ADPresentPieces::GetItemString(type, color, false);
}

void UI_ADPresent::OnClickSkip() {
    if (Popup_Manager* pm = Popup_Manager::INSTANCE) pm->Popup_Pop(-1);
    // Puts the match back into the state that OnClickBox requires before it accepts a tap.
    if (MatchManager* mm = MatchManager::Instance()) mm->SetMatchState(MatchState::Playing);
}
