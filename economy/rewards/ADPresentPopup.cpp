/*
 * Runs the gift box from opening to closing. Bind collects the parts and builds their tweens, Init
 * puts them back to rest, and a tap on the box asks for an advert. Once the advert is granted,
 * BoxRoutine takes the box through shake and burst, draws the pieces and hands them to the match
 * manager, which answers with board cells. ItemEffect then flies the icons to those cells and
 * starts the closing wait. The drawn kinds, their colours and the icons are matched by index, so
 * their order must stay the same throughout.
 */
#include "economy/rewards/ADPresentPopup.h"

#include "economy/ads/AdManager.h"
#include "economy/rewards/ADPresentPieces.h"
#include "engine/MatchManager.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/random/Random.h"
#include "platform/time/WaitFor.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILayout.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/tweeners/TweenPosition.h"
#include "platform/widgets/tweeners/TweenScale.h"
#include "services/FirebaseManager.h"
#include "ui/popups/Popup_Manager.h"

namespace {
// Bind looks for this many icons, Item0 and Item1; it has to cover the largest count
// GetRandomCount can return.
constexpr int MaxPieces = 2;
// How the box parts move: the lid flies up and turns away, the bottom drops a little, the box pulses.
constexpr platform::Vector3 LidFlight{40, 220, 0}, BottomDrop{0, -36, 0};
constexpr float LidSeconds = 0.45f, BoxPulse = 1.12f, PulseSeconds = 0.12f;
constexpr float LidWobble = 6.f, LidWobbleSeconds = 0.5f, BoxShake = 9.f, BoxShakeSeconds = 0.07f;

int StageIndex() {
    const MatchManager* mm = MatchManager::Instance();
    return mm ? mm->m_StageIndex : 0;
}
void Play(platform::GameObject* effect) {
    if (effect) effect->SetActive(true);
}
// Takes the object's current place as the rest position, so it has to run before anything moves
// the object. The tween is left disabled and waits for PlayForward.
platform::TweenPosition* Positions(platform::GameObject* o, const platform::Vector3& by, float seconds) {
    auto* t = o->AddComponent<platform::TweenPosition>();
    t->from = o->transform()->localPosition();
    t->to = t->from + by;
    t->duration = seconds;
    t->ease = platform::Ease::OutQuad;
    t->SetEnabled(false);
    return t;
}
// Swings `t` between -degrees and +degrees, a half swing every `seconds`, until killed.
void Swing(platform::Transform* t, float degrees, float seconds) {
    if (!t || degrees == 0) return;
    // Starting at one extreme lets the yoyo cover both sides of rest: for the lid, -6 to 6 degrees
    // and back.
    t->SetLocalEulerZ(-degrees);
    platform::TransformTweens::LocalRotateZ(t, degrees, seconds)
        .SetEase(platform::Ease::InOutSine)
        .SetLoops(-1, platform::LoopType::Yoyo);
}
}  // namespace

// A part the layout lacks is skipped, and the later code checks for it. Icons and click handlers
// are appended, so a second call on the same popup would add them twice.
void ADPresentPopup::Bind(platform::UIBinder& b) {
    object_bg = b.Object("object_bg");
    for (int i = 0; i < MaxPieces; ++i) {
        const std::string name = "Item" + std::to_string(i);
        if (auto* icon = b.Get<platform::UISprite>(name)) {
            // The zero offset is a placeholder, since the cell is not known yet; ItemEffect sets
            // the real ends before the flight.
            Positions(icon->gameObject(), platform::Vector3::zero(), IconFlySeconds)->ease = platform::Ease::InOutQuad;
            ui_sprite_items.push_back(icon);
        }
    }
    if (platform::GameObject* box = b.Object("Giftbox")) {
        object_tween_giftbox.transform = box->transform();
        object_tween_giftbox.rotation = BoxShake;
        object_tween_giftbox.rotationSeconds = BoxShakeSeconds;
        auto* pulse = box->AddComponent<platform::TweenScale>();
        pulse->from = platform::Vector3::one();
        pulse->to = {BoxPulse, BoxPulse, 1};
        pulse->duration = PulseSeconds;
        // The pulse runs from 1 to 1.12 and back, 0.12 s each way, and goes on until ResetGroup
        // disables it.
        pulse->style = platform::UITweener::Style::PingPong;
        pulse->SetEnabled(false);
        object_tween_giftbox.scale = pulse;
    }
    if (platform::GameObject* lid = b.Object("GiftboxTop")) {
        object_tween_giftbox_top.transform = lid->transform();
        object_tween_giftbox_top.position = Positions(lid, LidFlight, LidSeconds);
        object_tween_giftbox_top.rotation = LidWobble;
        object_tween_giftbox_top.rotationSeconds = LidWobbleSeconds;
    }
    if (platform::GameObject* bottom = b.Object("GiftboxBottom")) {
        object_tween_giftbox_bottom.transform = bottom->transform();
        object_tween_giftbox_bottom.position = Positions(bottom, BottomDrop, LidSeconds);
    }
    effect_normal_box = b.Object("effect_normal_box");
    effect_shake_box = b.Object("effect_shake_box");
    effect_smoke_box = b.Object("effect_smoke_box");
    if (auto* button = b.Get<platform::UIButton>("BoxButton")) button->onClick.push_back([this] { OnClickBox(); });
    if (auto* button = b.Get<platform::UIButton>("CloseButton")) button->onClick.push_back([this] { OnClickSkip(); });
}

void ADPresentPopup::Init() {
    // Lets ItemEffect start the closing wait again after an earlier opening used it up.
    closing = false;
    if (!AdManager::Instance || !AdManager::Instance->IsAdReady()) OnClickSkip();
    CanUse = true;
    is_playing_box_animation = false;
    is_playing_item_effect_animation = false;
    if (object_bg) object_bg->SetActive(true);
    for (platform::UISprite* icon : ui_sprite_items) {
        platform::Transform* t = icon->transform();
        platform::TweenManager::Kill(t);
        t->SetLocalPosition(platform::Vector3::zero());
        if (auto* flight = icon->GetComponent<platform::TweenPosition>()) {
            flight->SetEnabled(false);
            // With both ends at the origin, the tween holds no trace of the cell from the previous
            // opening.
            flight->from = flight->to = platform::Vector3::zero();
        }
        icon->gameObject()->SetActive(false);
    }
    FirebaseManager::Instance().LogEvent_ADChoice("ADPresent", "Shown", StageIndex());
    setBoxAnimation(eBoxAnimationType::NORMAL);
}

void ADPresentPopup::OnClickBox() {
    if (!CanUse) return;
    // Cleared before the advert is asked for, so a second tap cannot ask for another; Init sets it
    // again.
    CanUse = false;
    AdManager* ads = AdManager::Instance;
    if (!ads) return;
    askTicket = grant.Ask();
    const int ticket = askTicket;
    // The popup can be destroyed while the advert is on screen, so the callback checks this
    // reference before it touches the captured pointer. The ticket check drops an answer that
    // comes back in a different play from the one that asked.
    platform::Ref<platform::GameObject> self(gameObject());
    ads->Ad_Show(
        [this, self, ticket](bool ok) {
            if (!self.Alive() || ticket != OncePerStage::CurrentPlay()) return;
            completeFullAdShow(ok);
        },
        nullptr, AdManager::AdvertPoints);
}

void ADPresentPopup::completeFullAdShow(bool _isSuccess) {
    // The order matters: a failed advert returns before Take is called, so it does not use up the
    // grant.
    if (!_isSuccess || !grant.Take(askTicket)) return;
    FirebaseManager::Instance().LogEvent_ADChoice("ADPresent", "Clicked", StageIndex());
    StartCoroutine(BoxRoutine());
}

// With both delays at 1 s, the shake starts at 0 s, the burst and the icons come at 1 s, and the
// background goes and the board is asked at 2 s. ItemEffect runs when the match manager calls back
// with the cells.
platform::Routine ADPresentPopup::BoxRoutine() {
    is_playing_box_animation = true;
    setBoxAnimation(eBoxAnimationType::SHAKE);
    co_await platform::WaitSeconds(delay_animation);
    setBoxAnimation(eBoxAnimationType::EXPLOSION);
    // Has to come before AD_BonusItem, which is given the two lists filled here.
    GetSpecialItem();
    co_await platform::WaitSeconds(delay_animation);
    if (object_bg) object_bg->SetActive(false);
    if (MatchManager* mm = MatchManager::Instance())
        mm->AD_BonusItem([this](std::vector<platform::Vector3> cells) { ItemEffect(cells); }, PieceDelay,
                         randomItemTypes, randomColorTypes);
    co_await platform::WaitFrame();
}

// Returns the chosen motions of one part to rest. Rotation belongs to the tween library and is
// stopped with Kill, while position and scale are tween components and are stopped by disabling
// them.
void ADPresentPopup::ResetGroup(TweenGroup& g, bool position, bool rotation, bool scale) {
    if (!g.transform) return;
    if (rotation) {
        platform::TweenManager::Kill(g.transform);
        // Kill can leave the part at whatever angle the swing had reached, so the angle is set
        // back by hand.
        g.transform->SetLocalEulerZ(0);
    }
    if (scale) {
        if (g.scale) g.scale->SetEnabled(false);
        g.transform->SetLocalScale(platform::Vector3::one());
    }
    if (position && g.position) {
        g.position->SetEnabled(false);
        g.position->ResetToBeginning();
    }
}

// Stops the previous stage completely before starting the next, so an endless swing or pulse does
// not carry over. The flags name the motions a part has: the box turns and scales, the lid moves
// and turns, the bottom just moves.
void ADPresentPopup::setBoxAnimation(eBoxAnimationType type) {
    boxAnimation = type;
    ResetGroup(object_tween_giftbox, false, true, true);
    ResetGroup(object_tween_giftbox_top, true, true, false);
    ResetGroup(object_tween_giftbox_bottom, true, false, false);
    for (platform::GameObject* effect : {effect_normal_box, effect_shake_box, effect_smoke_box})
        if (effect) effect->SetActive(false);
    switch (type) {
        case eBoxAnimationType::NORMAL:
            Swing(object_tween_giftbox_top.transform, object_tween_giftbox_top.rotation,
                  object_tween_giftbox_top.rotationSeconds);
            Play(effect_normal_box);
            break;
        case eBoxAnimationType::SHAKE:
            // The whole box swings 9 degrees either way, 0.07 s per half swing, while the pulse
            // scales it.
            Swing(object_tween_giftbox.transform, object_tween_giftbox.rotation, object_tween_giftbox.rotationSeconds);
            if (object_tween_giftbox.scale) {
                object_tween_giftbox.scale->ResetToBeginning();
                object_tween_giftbox.scale->PlayForward();
            }
            Play(effect_shake_box);
            break;
        case eBoxAnimationType::EXPLOSION:
            for (TweenGroup* g : {&object_tween_giftbox_top, &object_tween_giftbox_bottom})
                if (g->position) {
                    g->position->ResetToBeginning();
                    g->position->PlayForward();
                }
            // Turns the lid from the 0 degrees ResetGroup left to -30 over the same 0.45 s as its
            // flight, so both end together.
            if (object_tween_giftbox_top.transform)
                platform::TransformTweens::LocalRotateZ(object_tween_giftbox_top.transform, -30.f, LidSeconds);
            Play(effect_smoke_box);
            break;
    }
}

int ADPresentPopup::GetRandomCount() {
    // Rolls 0 to 64 give one piece, 65 to 99 give two.
    return platform::Random::Range(0, 100) < adpresent_item_count_prob_one ? 1 : 2;
}

ItemType ADPresentPopup::GetItemType() { return ADPresentPieces::GetItemType(); }
ColorType ADPresentPopup::GetAppearColorType() { return ADPresentPieces::GetAppearColorType(); }
std::string ADPresentPopup::GetItemString(ItemType type, ColorType color) {
    return ADPresentPieces::GetItemString(type, color, true);
}

// The draws are independent, so the same kind can come up twice. Both lists grow together or not
// at all, which keeps a kind and its colour at the same index.
void ADPresentPopup::GetSpecialItem() {
    const int count = GetRandomCount();
    randomItemTypes.clear();
    randomColorTypes.clear();
    for (int i = 0; i < count; ++i) {
        const ItemType type = GetItemType();
        if (type == ItemType::None) continue;  // no gift table: nothing to place
        randomItemTypes.push_back(type);
        randomColorTypes.push_back(ADPresentPieces::PlacedColor(type, GetAppearColorType()));
    }
    for (size_t i = 0; i < ui_sprite_items.size(); ++i) {
        platform::UISprite* icon = ui_sprite_items[i];
        // Icons beyond the drawn count are hidden: with one piece, Item0 shows and Item1 does not.
        const bool shown = i < randomItemTypes.size();
        icon->gameObject()->SetActive(shown);
        if (shown) icon->SetSpriteName(GetItemString(randomItemTypes[i], randomColorTypes[i]));
    }
}

// Cell i belongs to icon i. An icon without a tween or a reachable target stays where it is, and
// the popup still closes, even for an empty list of cells.
void ADPresentPopup::ItemEffect(const std::vector<platform::Vector3>& boardPositions) {
    is_playing_item_effect_animation = true;
    for (size_t i = 0; i < boardPositions.size(); ++i) {
        if (i >= ui_sprite_items.size()) {
            platform::Log::Info("MoveItems Not contain  : " + std::to_string(i));
            continue;
        }
        platform::UISprite* icon = ui_sprite_items[i];
        auto* flight = icon->GetComponent<platform::TweenPosition>();
        platform::Vector3 target;
        if (!flight || !ADPresentPieces::IconTarget(icon->transform(), boardPositions[i], target)) continue;
        flight->from = platform::Vector3::zero();
        flight->to = target;
        flight->ResetToBeginning();
        flight->PlayForward();
    }
    // A second call may redirect the icons but must not start a second wait, which would pop the
    // popup stack twice.
    if (closing) return;
    closing = true;
    StartCoroutine(CloseRoutine());
}

platform::Routine ADPresentPopup::CloseRoutine() {
    // At 1 s this outlasts the 0.6 s flight, so the icons land before the popup goes.
    co_await platform::WaitSeconds(delay_item_effect);
    OnClickSkip();
}

// Shared end of the close button, the back key, the timed close and an opening without a ready
// advert. Play resumes even when there is no popup manager to pop from.
void ADPresentPopup::OnClickSkip() {
    if (Popup_Manager* pm = Popup_Manager::INSTANCE) pm->Popup_Pop(-1);
    if (MatchManager* mm = MatchManager::Instance()) mm->SetMatchState(MatchState::Playing);
}
