/*
 * Moves a match that is still Playing into BonusTime, leaving any other state alone.
 */
#include "engine/steps/ClearStep.h"

#include "engine/MatchManager.h"

void ClearStep::Step_Play() {
    if (MatchMgr && MatchMgr->m_MatchState == MatchState::Playing) MatchMgr->SetMatchState(MatchState::BonusTime);
}
