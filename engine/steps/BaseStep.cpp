#include "engine/steps/BaseStep.h"

#include "engine/MatchManager.h"
#include "engine/MissionManager.h"

BaseStep::BaseStep() : MatchMgr(MatchManager::Instance()), MissionMgr(MissionManager::Instance()) {}

bool BaseStep::SpecialItmeStep_Before() {
    if (isItemStep) return false;
    SpecialItemStep_After();
    return true;
}

void BaseStep::SpecialItemStep_After() {
    if (MatchMgr) MatchMgr->SetStep(StepType::Mission);
}
