#pragma once
#include "engine/MissionManager.h"

// The goal keeper of the auto-play tester: the live goals, with the fail presentation reduced to a frame and the
// live food-spawn rule.
class MissionManager_Auto : public MissionManager {
public:
    // With moves left and a known expired time bomb, one zero wait; then `complete`.
    platform::Routine Co_MissionFailAnimation(std::function<void()> complete) override;
    // The live food-spawn rule; a drawn goal of a kind that is no food reports success without a piece.
    bool CreatFoodItem(Board* bd, bool istop) override;
};
