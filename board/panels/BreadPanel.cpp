/*
 * Answers each hit through the callback: false when TakeHit refuses it, true after the effect and
 * sound.
 */
#include "board/panels/BreadPanel.h"

#include "board/effects/EffectManager.h"

void BreadPanel::Init(Board* board, PanelType type, int defence, int value, const std::string& addInfo) {
    Panel::Init(board, type, defence, value, addInfo);
    SetSprite(defence);
}

void BreadPanel::Brust(Board* /*arroundRoot*/, Complete complete) {
    if (!TakeHit()) {
        if (complete) complete(false, this);
        return;
    }
    EffectManager* fx = EffectManager::Instance;
    // TakeHit has already lowered Defence, so a block with 1 left arrives here at 0 and gets the
    // final effect.
    if (Defence != 0) {
        if (fx) fx->BreadEffect2(CellPos(), 0);
        PlayClip("defense_destroy");
    } else {
        if (fx) fx->BreadEffect(CellPos(), 0);
        PlayClip("defense_destroy2");
    }
    if (complete) complete(true, this);
}
