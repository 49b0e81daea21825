#pragma once
#include "platform/object/Component.h"

class MatchManager;

// The turn-step table of the auto-play scene: Wait, Matching, IceCream, ConveyerBelt, Chameleon, MagicColor,
// BearJump and BearSpawn are the instant twins; Shuffling, TimeBomb, Mission, Clear and Fail stay live.
// As a component on the driver's object (added after the driver) it installs the table when it first runs.
class AutoStepTable : public platform::Component {
public:
    // Replaces the twinned entries of the driver's step table (the driver's first run has built it).
    static void Install(MatchManager& driver);

protected:
    void Start() override;
};
