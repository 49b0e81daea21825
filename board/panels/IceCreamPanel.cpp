/*
 * Lets TakeHit decide whether a hit counts and records an accepted one in the state shared by all
 * ice cream.
 */
#include "board/panels/IceCreamPanel.h"

#include "board/effects/EffectManager.h"

void IceCreamPanel::Init(Board* board, PanelType type, int defence, int value, const std::string& addInfo) {
    Panel::Init(board, type, defence, value, addInfo);
    SetSprite(defence);
}

void IceCreamPanel::Brust(Board* /*arroundRoot*/, Complete complete) {
    if (!TakeHit()) {
        if (complete) complete(false, this);
        return;
    }
    // Set only past the refusal, so a refused hit leaves the flag as it was.
    m_IceCreamBrust = true;
    if (EffectManager* fx = EffectManager::Instance) fx->IceCreamEffect(CellPos(), Defence);
    PlayClip("icecream_removed");
    if (complete) complete(true, this);
}
