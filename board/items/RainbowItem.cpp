/*
 * Bursts the rainbow piece alone or with a partner by handing the work to the ability runner, and
 * switches the burst look around it. Completion takes one of three ways: the runner receives the
 * callback, a routine calls it on the next frame, or it is called at once when there is no runner
 * or no matching ability. CombineBrust stores the partner kind, which MissionApply reads
 * afterwards to add the combination's goal.
 */
#include "board/items/RainbowItem.h"

#include "board/items/PowerPieceSupport.h"
#include "core/anim/Rotate.h"
#include "engine/AbilityManager.h"
#include "platform/anim/Animator.h"
#include "platform/time/WaitFor.h"

namespace {
// How long the burst look stays on after a colour burst with a plain or object piece.
constexpr float ColorBurstLookTime = 1.f;
}  // namespace

void RainbowItem::Init(Board* board, ItemType type, ColorType color, int val, bool copy) {
    Item::Init(board, type, color, val, copy);
    // Sprite 0 also undoes SetThunder, which leaves sprite 1 on.
    SetSprite(0);
}

void RainbowItem::Brust(Complete complete) {
    OnBrustEffect();
    if (AbilityManager* am = PowerPieceSupport::Runner()) {
        // The callback is handed over here; this method calls it itself only when there is no
        // runner.
        am->Ability_Rainbow(m_Board, std::move(complete));
    } else if (complete) {
        complete();
    }
    offBrustEffect();
}

// CombineBrust's switch handles the same kinds; a kind added only here would pass the check and
// then complete without any ability.
bool RainbowItem::IsCombinePartner(ItemType combinetype) {
    switch (combinetype) {
        case ItemType::Normal:
        case ItemType::Butterfly:
        case ItemType::Line_X:
        case ItemType::Line_Y:
        case ItemType::Line_C:
        case ItemType::Bomb:
        case ItemType::Rainbow:
        case ItemType::JellyBear:
        case ItemType::TimeBomb:
        case ItemType::Mystery:
        case ItemType::Chameleon:
        case ItemType::JellyMon:
        case ItemType::Key: return true;
        default: return false;
    }
}

void RainbowItem::CombineBrust(ItemType combinetype, Complete complete) {
    m_Conbinetype = combinetype;
    OnBrustEffect();
    AbilityManager* am = PowerPieceSupport::Runner();
    if (am) {
        switch (combinetype) {
            case ItemType::Normal:
            case ItemType::JellyBear:
            case ItemType::TimeBomb:
            case ItemType::Mystery:
            case ItemType::Chameleon:
            case ItemType::JellyMon:
            case ItemType::Key:
                am->Ability_RainbowNormal(m_Board, std::move(complete));
                // The runner reports completion in its own time, so the look is timed separately
                // and goes off after 1 second.
                StartCoroutine(Co_OffBrustEffectAfter(ColorBurstLookTime));
                return;
            case ItemType::Butterfly:
                am->Ability_RainbowButterfly(m_Board);
                // This ability is given no callback, so the piece completes by itself on the next
                // frame; the line, cross and bomb cases do the same.
                StartCoroutine(Co_CompleteNextFrame(std::move(complete)));
                return;
            case ItemType::Line_X:
            case ItemType::Line_Y:
                am->Ability_RainbowLine(m_Board);
                StartCoroutine(Co_CompleteNextFrame(std::move(complete)));
                return;
            case ItemType::Line_C:
                am->Ability_RainbowCross(m_Board);
                StartCoroutine(Co_CompleteNextFrame(std::move(complete)));
                return;
            case ItemType::Bomb:
                am->Ability_RainbowBomb(m_Board);
                StartCoroutine(Co_CompleteNextFrame(std::move(complete)));
                return;
            case ItemType::Rainbow:
                am->Ability_RainbowRainbow(m_Board, std::move(complete));
                offBrustEffect();
                return;
            default: break;
        }
    }
    // Reached without a runner or with an unlisted kind; the cases above return first, so
    // completion is not reported twice.
    offBrustEffect();
    if (complete) complete();
}

void RainbowItem::MissionApply() {
    PowerPieceSupport::Report(*this, MissionType::OrderS, MissionKind::Rainbow);
    // With Line_Y the piece reports Rainbow and then Rainbow_Line; a Butterfly or plain partner
    // adds nothing.
    switch (m_Conbinetype) {
        case ItemType::Line_X:
        case ItemType::Line_Y: PowerPieceSupport::Report(*this, MissionType::OrderS, MissionKind::Rainbow_Line); break;
        case ItemType::Line_C: PowerPieceSupport::Report(*this, MissionType::OrderS, MissionKind::Rainbow_Cross); break;
        case ItemType::Bomb: PowerPieceSupport::Report(*this, MissionType::OrderS, MissionKind::Rainbow_Bomb); break;
        case ItemType::Rainbow:
            PowerPieceSupport::Report(*this, MissionType::OrderS, MissionKind::Rainbow_Rainbow);
            break;
        default: break;
    }
}

void RainbowItem::OnBrustEffect() {
    if (platform::Animator* sphere = SphereAnimation.Get()) sphere->SetBool("Play", true);
    if (::Rotate* rotate = Rotate.Get()) rotate->Speed = static_cast<float>(BrustRotateSpeed);
}

void RainbowItem::offBrustEffect() {
    if (platform::Animator* sphere = SphereAnimation.Get()) sphere->SetBool("Play", false);
}

void RainbowItem::OnDisable() {
    Item::OnDisable();
    // offBrustEffect stops only the sphere, so the fast spin (720 by default) is brought back to
    // RotateSpeed here.
    if (::Rotate* rotate = Rotate.Get()) rotate->Speed = static_cast<float>(RotateSpeed);
}

platform::Routine RainbowItem::Co_OffBrustEffectAfter(float seconds) {
    co_await platform::WaitSeconds(seconds);
    offBrustEffect();
}

platform::Routine RainbowItem::Co_CompleteNextFrame(Complete complete) {
    co_await platform::WaitSeconds(0);
    offBrustEffect();
    if (complete) complete();
}
