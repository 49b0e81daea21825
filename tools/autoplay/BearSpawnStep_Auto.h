#pragma once
#include "engine/steps/BearSpawnStep.h"

// The bear-spawn step of the auto-play tester: the new bear is shown at once.
class BearSpawnStep_Auto : public BearSpawnStep {
public:
    void JellyBearSpawn(Board* board, Complete complete) override;
};
