/*
 * Lets TakeHit decide whether a hit counts, then plays the effect and sound before answering.
 */
#include "board/panels/IceCagePanel.h"

#include "board/effects/EffectManager.h"

void IceCagePanel::Init(Board* board, PanelType type, int defence, int value, const std::string& addInfo) {
    Panel::Init(board, type, defence, value, addInfo);
    SetSprite(defence);
}

void IceCagePanel::Brust(Board* /*arroundRoot*/, Complete complete) {
    if (!TakeHit()) {
        if (complete) complete(false, this);
        return;
    }
    // `Defence` is read after TakeHit, so the effect gets what the hit left.
    if (EffectManager* fx = EffectManager::Instance) fx->IceCageEffect(CellPos(), Defence);
    PlayClip("ice_crush");
    if (complete) complete(true, this);
}
