#pragma once
#include "engine/steps/ConveyerBeltStep.h"

// The belt step of the auto-play tester: the live rule; every belt moves at high speed, nothing waits for the
// moves, and the next frame stops them and hands on.
class ConveyerBeltStep_Auto : public ConveyerBeltStep {
public:
    static constexpr float AutoBeltSpeed = 40.0f;

    ConveyerBeltStep_Auto() {
        instant = true;
        beltSpeed = AutoBeltSpeed;
    }
};
