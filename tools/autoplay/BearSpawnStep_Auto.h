#pragma once
#include "engine/steps/BearSpawnStep.h"

// The bear-spawn step of the auto-play tester: the live rule; the new bear is shown at once and silently.
class BearSpawnStep_Auto : public BearSpawnStep {
public:
    BearSpawnStep_Auto() { instant = true; }
};
