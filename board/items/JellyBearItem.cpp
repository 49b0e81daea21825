/*
 * Bursts the bear with an effect in its colour and a sound, and reports the Bear goal separately
 * through MissionApply; an absent manager just skips its part.
 */
#include "board/items/JellyBearItem.h"

#include "board/effects/EffectManager.h"
#include "board/items/StageObjectSupport.h"
#include "core/sound/SoundManager.h"
#include "engine/MissionManager.h"
#include "platform/time/WaitFor.h"

void JellyBearItem::Brust(Complete complete) { StartCoroutine(Co_Brust(std::move(complete))); }

platform::Routine JellyBearItem::Co_Brust(Complete complete) {
    if (EffectManager* fx = StageObjectSupport::Effects())
        fx->BrustEffet_NotPiece(StageObjectSupport::CellPosition(*this), m_Color);
    if (SoundManager* s = SoundManager::Instance()) s->PlayEffect("bear_destroy", false, 1.f);
    // Completion is reported before the wait, so the caller is not held back by the extra frame.
    if (complete) complete();
    co_await platform::WaitFrame();
}

void JellyBearItem::MissionApply() {
    if (MissionManager* mission = MissionManager::Instance())
        mission->MissionApply(gameObject(), MissionType::Bear, MissionKind::Bear);
}
