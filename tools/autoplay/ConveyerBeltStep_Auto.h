#pragma once
#include "engine/steps/ConveyerBeltStep.h"

// The belt step of the auto-play tester: every belt moves at high speed and is stopped on the next frame.
class ConveyerBeltStep_Auto : public ConveyerBeltStep {
public:
    static constexpr float AutoBeltSpeed = 40.0f;

    void Step_Init() override {}
    // Starts every belt's move without counting it, so the next frame stops them and hands on.
    void Step_Play() override;
};
