#pragma once
#include "engine/steps/BearJumpStep.h"

// The bear step of the auto-play tester: the live rule; the bears change cells with the pieces above them
// without motion or sound, and each exchange reports on the next tween update.
class BearJumpStep_Auto : public BearJumpStep {
public:
    BearJumpStep_Auto() { instant = true; }
};
