#pragma once
#include "engine/AbilityManager.h"

// The effect runner of the auto-play tester: every routine bursts the same cells, creates the same pieces and
// makes the same random draws as the live one, with no effect, shake, motion or sound of its own (the colour
// thunder keeps its sound) and never waits longer than a frame at a time.
class AbilityManager_Auto : public AbilityManager {
public:
    // The bonus cross's delay step adds this (the live runner's is 0.06 s).
    static constexpr float SerialBrustDelay = 0.0f;

    platform::Routine Co_Ability_Butterfly(Board* bd, ColorType color, ItemType combine) override;
    platform::Routine Co_Ability_LineX(Board* board, ColorType color) override;
    platform::Routine Co_Ability_LineY(Board* board, ColorType color) override;
    // The whole ray within the current frame, then one zero wait.
    platform::Routine Shot_Dir(Board* board, SQR_DIR dir, bool jam) override;
    platform::Routine Co_Ability_LineLine() override;
    platform::Routine Co_Ability_Cross(Board* board, ColorType color) override;
    platform::Routine Co_Ability_Bomb(Board* board, Item* item, int range, Complete complete) override;
    platform::Routine Co_Ability_BombLine(ColorType color, Complete complete) override;
    // One cell per frame.
    platform::Routine BigShot_Dir(Board* board, SQR_DIR dir, bool jam) override;
    platform::Routine Co_Ability_BombCross(ColorType color, Complete complete) override;
    platform::Routine Co_Ability_BombBomb(Board* board, int range, Complete complete) override;
    platform::Routine Co_Ability_RainBowColorBrust(Board* board, ColorType color, Complete complete) override;
    // One conversion per frame, then every converted piece bursts in one frame.
    platform::Routine Co_Ability_RainBowChangeItem(Board* board, ItemType type, float delay) override;
    platform::Routine Co_Ability_RainbowRainbow(Board* board, Complete complete) override;
    platform::Routine Co_Ability_BonusCross(Board* board) override;
    platform::Routine Co_Ability_BonusBomb(Board* board, int range) override;
    platform::Routine Hammer(Board* board, Complete complete) override;
    platform::Routine CrossBomb(Board* board, Complete complete) override;
    platform::Routine ColorThunder(Board* board, Complete complete) override;
    platform::Routine Co_Ability_CakePanel(Board* board, Complete complete) override;
    platform::Routine Co_Ability_JellyMon(Board* board, int range, Complete complete) override;
    platform::Routine Co_Ability_Ghost(Board* board, Complete complete, bool iscombine) override;

private:
    platform::Routine Co_WideSweep(bool diagonal, Complete complete);
};
