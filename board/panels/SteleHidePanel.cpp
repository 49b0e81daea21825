/*
 * A hit that TakeHit accepts plays an effect and a sound, and the one that leaves no defence
 * prompts the board's stele to test itself. A refused hit only answers false.
 */
#include "board/panels/SteleHidePanel.h"

#include "board/Board.h"
#include "board/effects/EffectManager.h"
#include "board/panels/StelePanel.h"

void SteleHidePanel::Init(Board* board, PanelType type, int defence, int value, const std::string& addInfo) {
    Panel::Init(board, type, defence, value, addInfo);
    SetSprite(defence);
}

void SteleHidePanel::Brust(Board* /*arroundRoot*/, Complete complete) {
    if (!TakeHit()) {
        if (complete) complete(false, this);
        return;
    }
    if (EffectManager* fx = EffectManager::Instance) fx->SteleHideEffect(CellPos(), Defence);
    PlayClip("w_crush");
    if (Defence == 0) CheckSteleClear();
    if (complete) complete(true, this);
}

void SteleHidePanel::CheckSteleClear() {
    if (!m_Board) return;
    // The callback is empty because a stele answers false even when found, so its reply tells this
    // cover nothing.
    if (Panel* stele = m_Board->GetPanel(PanelType::Stele)) stele->Brust(nullptr, [](bool, Panel*) {});
}
