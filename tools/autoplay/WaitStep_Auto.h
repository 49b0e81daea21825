#pragma once
#include "engine/steps/WaitStep.h"

// The idle step of the auto-play tester: asks the stage driver for a move on entry and every 0.1 s after, with
// neither the hint pause nor the replay of the drop arrows.
class WaitStep_Auto : public WaitStep {
public:
    // Seconds between two move requests.
    static constexpr float RequestInterval = 0.1f;

    // The live entry (shuffle when no move exists, focus or advert box, clocks reset), then a move request.
    void Step_Play() override;
    // Asks again every 0.1 s unless a focus is shown.
    void Step_Process() override;
};
