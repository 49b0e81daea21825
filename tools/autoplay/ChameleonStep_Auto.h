#pragma once
#include "engine/steps/ChameleonStep.h"

// The chameleon step of the auto-play tester: the live rule; each chameleon takes its new colour within the call.
class ChameleonStep_Auto : public ChameleonStep {
public:
    ChameleonStep_Auto() { instant = true; }
};
