/*
 * A hit that TakeHit accepts plays a sound and an effect chosen by the remaining defence; a
 * refused one only answers false.
 */
#include "board/panels/WaferPanel.h"

#include "board/effects/EffectManager.h"

void WaferPanel::Init(Board* board, PanelType type, int defence, int value, const std::string& addInfo) {
    Panel::Init(board, type, defence, value, addInfo);
    SetSprite(defence);
}

void WaferPanel::Brust(Board* /*arroundRoot*/, Complete complete) {
    if (!TakeHit()) {
        if (complete) complete(false, this);
        return;
    }
    if (EffectManager* fx = EffectManager::Instance) {
        // Defence is already lowered here: going from 2 to 1 plays WaferEffect, from 3 to 2
        // WaferEffect2.
        if (Defence < 2) {
            fx->WaferEffect(CellPos(), Defence);
        } else {
            fx->WaferEffect2(CellPos(), 0);
        }
    }
    PlayClip("w_crush");
    if (complete) complete(true, this);
}
