#pragma once
#include "engine/steps/MagicColorStep.h"

// The magic-colour step of the auto-play tester: the pieces are recoloured at once; the cells are marked for
// matching on the next tween update.
class MagicColorStep_Auto : public MagicColorStep {
public:
    void Step_Play() override;
    void MagicColorAbility(Board* board, Complete complete) override;
};
