/*
 * Passes plain and combined bursts to the ability runner together with the completion callback,
 * and completes by itself only when there is no runner or the partner is refused. The look is
 * either a fixed sprite or the frame player, which Update advances.
 */
#include "board/items/GhostItem.h"

#include "board/items/RainbowItem.h"
#include "board/items/PowerPieceSupport.h"
#include "engine/AbilityManager.h"
#include "platform/object/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"

void GhostItem::Init(Board* board, ItemType type, ColorType color, int val, bool /*copy*/) {
    // The base set-up may choose a sprite by colour, so the resting sprite has to be set after it.
    Item::Init(board, type, color, val, false);
    InitSprite();
}

void GhostItem::Brust(Complete complete) {
    if (AbilityManager* am = PowerPieceSupport::Runner()) {
        am->Ability_Ghost(m_Board, std::move(complete), false);
        return;
    }
    if (complete) complete();
}

// The same partners as the rainbow; the rainbow refuses a ghost, so a ghost decides over a rainbow.
bool GhostItem::CheckCombine(ItemType combinetype) const { return RainbowItem::IsCombinePartner(combinetype); }

void GhostItem::CombineBrust(ItemType combinetype, Complete complete) {
    // Stored even if the partner is then refused; Item::MissionApply reads it to choose the goal.
    m_Conbinetype = combinetype;
    AbilityManager* am = PowerPieceSupport::Runner();
    if (am && CheckCombine(combinetype)) {
        am->Ability_Ghost(m_Board, std::move(complete), true);
        return;
    }
    if (complete) complete();
}

void GhostItem::InitSprite() {
    // Paused first, as a player still running would replace sprite 0 at its next tick.
    SpriteAnim.Pause();
    SetSprite(0);
}

void GhostItem::Animation_play() {
    SpriteAnim.Restart();
    SpriteAnim.Play();
    ShowFrame();
}

void GhostItem::ShowFrame() {
    if (const std::string* frame = SpriteAnim.Current(); frame && m_SpriteRender) m_SpriteRender->SetSprite(*frame);
}

void GhostItem::Update() {
    if (SpriteAnim.Tick(platform::Time::deltaTime())) ShowFrame();
}

void GhostItem::SetBrustSprite() {
    SetSprite(1);
    platform::TweenManager::Kill(transform());
}
