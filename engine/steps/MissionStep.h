#pragma once
#include "engine/steps/BaseStep.h"

// The goal check after the board has settled: match again when a cell is marked, else clear, fail (after the
// fail presentation) or wait for the next move.
class MissionStep : public BaseStep {
public:
    void Step_Play() override;
};
