/*
 * Keeps the goals as a plain list in which a report or a raise changes the first entry of the
 * matching kind, and the clear check reads those same counts. The fail check also records why the
 * stage is lost.
 */
#include "core/data/Stage.h"
#include "engine/MissionManager.h"
#include "ui/UI_ThreeMatch.h"

// Temporary minimal goal operations; the goal rules replace this file.

void MissionManager::MissionApply(platform::GameObject* /*target*/, MissionType /*type*/, MissionKind kind) {
    for (MissionInfo& m : List_MsInfo_PC)
        if (m.kind == kind) {
            --m.count;
            return;
        }
}

void MissionManager::MissionPlusCount(MissionType /*type*/, MissionKind kind, int cnt) {
    for (MissionInfo& m : List_MsInfo_PC)
        if (m.kind == kind) {
            m.count += cnt;
            return;
        }
}

int MissionManager::GetMissionLeftCnt(MissionType /*type*/, MissionKind kind) const {
    for (const MissionInfo& m : List_MsInfo_PC)
        if (m.kind == kind) return m.count;
    return 0;
}

bool MissionManager::CheckMissionClear() const {
    for (const MissionInfo& m : List_MsInfo_PC)
        if (m.count > 0) return false;
    return true;
}

// The bomb is tested first, so an expired bomb loses the stage even with moves left. Without a
// stage (CSD null) the result is out of moves.
bool MissionManager::CheckMissionFail() {
    if (IsTimeBombOver) {
        m_FailType = FailType::TimeBombOver;
        return true;
    }
    if (CSD && CSD->limit_Move > 0) return false;
    m_FailType = FailType::Limit_Move;
    return true;
}

void MissionManager::MissionFailAnimation(std::function<void()> complete) {
    if (complete) complete();
}

void MissionManager::ApplyOfBonusTime(int remain) {
    if (UI_ThreeMatch::Instance) UI_ThreeMatch::Instance->MoveLimitSetting(remain);
}
