#pragma once
#include "engine/steps/MagicColorStep.h"

// The magic-colour step of the auto-play tester: the live rule; the pieces are recoloured at once and the cells
// marked for matching on the next tween update, without waiting for them.
class MagicColorStep_Auto : public MagicColorStep {
public:
    MagicColorStep_Auto() { instant = true; }
};
