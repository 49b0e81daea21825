#pragma once
#include "engine/steps/BaseStep.h"

// Entered when every goal is met: starts bonus time while playing.
class ClearStep : public BaseStep {
public:
    void Step_Play() override;
};
