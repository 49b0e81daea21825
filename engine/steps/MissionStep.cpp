/*
 * Decides where play goes once the board is at rest. The order of the tests sets the priority:
 * marked cells first, then the cheat clear, then goals met before goals failed, so a board that
 * satisfies both counts as cleared.
 */
#include "engine/steps/MissionStep.h"

#include "board/Board.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"
#include "ui/GameManager.h"

void MissionStep::Step_Play() {
    isItemStep = false;
    for (const Board* cell : MatchMgr->m_ListBoard) {
        if (cell->m_MatchingCheck) {
            MatchMgr->SetStep(StepType::Matching);
            return;
        }
    }
    if (GameManager* gm = GameManager::Instance(); gm && gm->isCheatModeOn && gm->stage_must_clear) {
        MatchMgr->SetMatchState(MatchState::GameClear);
        return;
    }
    if (!MissionMgr) {
        MatchMgr->SetStep(StepType::Wait);
        return;
    }
    if (MissionMgr->CheckMissionClear()) {
        MatchMgr->SetStep(StepType::Clear);
    } else if (MissionMgr->CheckMissionFail()) {
        // The callback captures the manager instead of the step, as it may run after this call has
        // returned.
        MatchManager* mm = MatchMgr;
        MissionMgr->MissionFailAnimation([mm] { mm->SetStep(StepType::Fail); });
    } else {
        MatchMgr->SetStep(StepType::Wait);
    }
}
