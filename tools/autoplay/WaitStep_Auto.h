#pragma once
#include "engine/steps/WaitStep.h"

// The idle step of the auto-play tester: the live entry (shuffle when no move exists, focus or advert box,
// clocks reset), then a move request at once and every 0.1 s after unless a focus is shown; neither the hint
// pause nor the replay of the drop arrows.
class WaitStep_Auto : public WaitStep {
public:
    // Seconds between two move requests.
    static constexpr float RequestInterval = 0.1f;

    WaitStep_Auto() {
        instant = true;
        hintDelay = RequestInterval;
    }
};
