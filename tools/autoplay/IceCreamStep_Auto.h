#pragma once
#include "engine/steps/IceCreamStep.h"

// The ice-cream step of the auto-play tester: the live spread rule, the new layer shown at once and silent.
class IceCreamStep_Auto : public IceCreamStep {
public:
    IceCreamStep_Auto() { instant = true; }
};
