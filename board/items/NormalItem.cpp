#include "board/items/NormalItem.h"

#include "engine/MatchManager.h"

MissionKind NormalItem::GetMissionKind() const {
    const int c = static_cast<int>(m_Color);
    return c >= 1 && c <= 6 ? static_cast<MissionKind>(c) : MissionKind::None;
}

int NormalItem::GetDestoryScore(bool combo) const {
    if (!m_BrustScore) return 0;
    if (combo && m_MatchMgr) return DestoryScore * m_MatchMgr->ComboCnt;
    return DestoryScore;
}
