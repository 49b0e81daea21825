#pragma once
#include "engine/AbilityManager.h"

// The effect runner of the auto-play tester: the live runner's routines, run instant (no effect, shake, motion or
// sound, never a wait longer than a frame); they burst the same cells, create the same pieces and make the same
// random draws. Only the rainbow's colour burst and the colour thunder follow rules of their own.
class AbilityManager_Auto : public AbilityManager {
public:
    // The delay step of the rays and the bonus cross (the live runner's is 0.06 s).
    static constexpr float SerialBrustDelay = 0.0f;

    AbilityManager_Auto();

    // Every piece of `color` not already bursting, in index order, in one frame; a frame later the rainbow's own
    // cell, then `complete`.
    platform::Routine Co_Ability_RainBowColorBrust(Board* board, ColorType color, Complete complete) override;
    // Every piece of the tapped colour bursts in one frame, with the sound "lightning"; then the tapped cell once
    // more.
    platform::Routine ColorThunder(Board* board, Complete complete) override;
};
