/*
 * On entry, switches the match state to GameFail if a manager is set.
 */
#include "engine/steps/FailStep.h"

#include "engine/MatchManager.h"

void FailStep::Step_Play() {
    if (MatchMgr) MatchMgr->SetMatchState(MatchState::GameFail);
}
