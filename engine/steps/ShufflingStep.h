#pragma once
#include "engine/steps/BaseStep.h"

// Entered when no move exists: switches the match state to Shuffling.
class ShufflingStep : public BaseStep {
public:
    void Step_Play() override;
};
