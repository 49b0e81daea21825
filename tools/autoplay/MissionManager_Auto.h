#pragma once
#include "engine/MissionManager.h"

// The goal keeper of the auto-play tester: the live goals and food-spawn rule, with the fail presentation reduced
// to a frame.
class MissionManager_Auto : public MissionManager {
public:
    // With moves left and a known expired time bomb, one zero wait; then `complete`.
    platform::Routine Co_MissionFailAnimation(std::function<void()> complete) override;
};
