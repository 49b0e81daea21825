#pragma once
#include "engine/steps/BearJumpStep.h"

// The bear step of the auto-play tester: the bears change cells with the pieces above them without motion.
class BearJumpStep_Auto : public BearJumpStep {
public:
    void Step_Play() override;
    // The bear of `board` and the piece of `top` exchange cells; both cells are marked for matching and
    // `complete` runs on the next tween update.
    void JellyBearJump(Board* board, Board* top, Complete complete);
};
