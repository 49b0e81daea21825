/*
 * Shows the jam sprite, and reports to the goal from Create, not Init, so setting a layer up
 * counts nothing.
 */
#include "board/panels/JamPanel.h"

#include "board/effects/EffectManager.h"

void JamPanel::Init(Board* board, PanelType type, int defence, int value, const std::string& addInfo) {
    Panel::Init(board, type, defence, value, addInfo);
    SetSprite(defence);
}

void JamPanel::Create() {
    if (EffectManager* fx = EffectManager::Instance) fx->JamEffect(CellPos());
    PlayClip("icecream_grows");
    MissionApply();
}
