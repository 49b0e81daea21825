/*
 * On entry, switches the match state to Shuffling if a manager is set.
 */
#include "engine/steps/ShufflingStep.h"

#include "engine/MatchManager.h"

void ShufflingStep::Step_Play() {
    if (MatchMgr) MatchMgr->SetMatchState(MatchState::Shuffling);
}
