/*
 * Bursts a plain piece, scores it and counts it for its colour goal. Both burst routines report
 * completion before their only wait, so it does not wait for the effect.
 */
#include "board/items/NormalItem.h"

#include "board/effects/EffectManager.h"
#include "board/items/StageObjectSupport.h"
#include "core/sound/SoundManager.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"
#include "platform/time/WaitFor.h"

namespace {
constexpr const char* BurstSound = "combo1";
}

MissionKind NormalItem::GetMissionKind() const {
    // Colours 1 to 6 share their numbers with the mission kinds, so colour 3 gives kind 3; both
    // enums must stay aligned. Other colours give None, which MissionApply skips.
    const int c = static_cast<int>(m_Color);
    return c >= 1 && c <= 6 ? static_cast<MissionKind>(c) : MissionKind::None;
}

int NormalItem::GetDestoryScore(bool combo) const {
    if (!m_BrustScore) return 0;
    // With a combo count of 3 the score is 3 * DestoryScore; without a match manager it stays
    // single.
    if (combo && m_MatchMgr) return DestoryScore * m_MatchMgr->ComboCnt;
    return DestoryScore;
}

void NormalItem::Brust(Complete complete) { StartCoroutine(Co_Brust(std::move(complete))); }

platform::Routine NormalItem::Co_Brust(Complete complete) {
    if (m_BrustEffect && m_EffectMgr) m_EffectMgr->BrustEffect(StageObjectSupport::CellPosition(*this), m_Color);
    if (SoundManager* sound = SoundManager::Instance(); sound && m_BrustSound) sound->PlayEffect(BurstSound, false, 1.f);
    if (complete) complete();
    co_await platform::WaitFrame();
}

void NormalItem::CombineBrust(ItemType combinetype, Complete complete) {
    m_Conbinetype = combinetype;
    StartCoroutine(Co_CombineBrust(std::move(complete)));
}

platform::Routine NormalItem::Co_CombineBrust(Complete complete) {
    if (complete) complete();
    co_await platform::WaitFrame();
}

void NormalItem::MissionApply() {
    const MissionKind kind = GetMissionKind();
    if (kind == MissionKind::None) return;
    if (MissionManager* mission = MissionManager::Instance()) mission->MissionApply(gameObject(), MissionType::OrderN, kind);
}
