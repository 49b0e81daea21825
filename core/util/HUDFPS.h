#pragma once
#include "core/util/FrameRateCounter.h"

// A frame-rate readout in the text label on its own object; without one it switches itself off.
class HUDFPS : public FrameRateCounter {
protected:
    void Awake() override;
};
