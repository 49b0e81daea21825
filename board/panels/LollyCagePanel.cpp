/*
 * Runs a cage layer that loses one defence per hit through TakeHit, with an effect and a sound for
 * an accepted hit, and refuses once no defence is left.
 */
#include "board/panels/LollyCagePanel.h"

#include "board/effects/EffectManager.h"

void LollyCagePanel::Init(Board* board, PanelType type, int defence, int value, const std::string& addInfo) {
    Panel::Init(board, type, defence, value, addInfo);
    SetSprite(defence);
}

void LollyCagePanel::Brust(Board* /*arroundRoot*/, Complete complete) {
    if (!TakeHit()) {
        if (complete) complete(false, this);
        return;
    }
    if (EffectManager* fx = EffectManager::Instance) {
        // TakeHit has already lowered Defence here: a hit at 3 leaves 2 and plays both effects,
        // while a hit at 1 leaves 0 and passes 1.
        fx->LollyCageEffect(CellPos(), Defence == 0 ? 1 : 0);
        if (Defence == 2) fx->LollyCageEffect2(CellPos(), 2);
    }
    PlayClip("cage_destroy");
    if (complete) complete(true, this);
}
