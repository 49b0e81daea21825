#pragma once
#include "engine/steps/ChameleonStep.h"

// The chameleon step of the auto-play tester: each chameleon takes its new colour within the call.
class ChameleonStep_Auto : public ChameleonStep {
public:
    void ChameleonAbility(Board* board, Complete complete) override;
};
