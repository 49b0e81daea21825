#pragma once
#include "engine/steps/BaseStep.h"

class Board;

// After a player move: records the first expired time bomb for the goal check, then moves on to the ice cream.
// After a cascade (no player move) it passes every stage-object step.
class TimeBombStep : public BaseStep {
public:
    void Step_Play() override;

    Board* board = nullptr;
};
