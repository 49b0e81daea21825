#pragma once
#include "engine/steps/ConveyerBeltStep.h"

// The belt step of the auto-play tester: every belt moves at high speed and is stopped on the next frame.
class ConveyerBeltStep_Auto : public ConveyerBeltStep {
public:
    static constexpr float AutoBeltSpeed = 40.0f;

    void Step_Init() override {}
    void Step_Play() override;
    // Stops every belt and hands on to the chameleons.
    void Step_Process() override;

    // Its own move counter, which nothing raises: the belts are never waited for.
    int MoveCnt = 0;
};
