#pragma once
#include "engine/steps/BaseStep.h"

// Entered after a failed goal check: switches the match state to GameFail.
class FailStep : public BaseStep {
public:
    void Step_Play() override;
};
