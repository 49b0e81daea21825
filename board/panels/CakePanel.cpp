/*
 * Runs a cake made of four quarters in a two-by-two square. Each quarter takes its own hits, but
 * the Cake_A quarter, top left, holds the common count and the blast flag; the others reach it
 * through CakePanel_A. At BlastHits the ability starts once, and its callback clears all four
 * cells.
 */
#include "board/panels/CakePanel.h"

#include <algorithm>

#include "board/Board.h"
#include "board/effects/EffectManager.h"
#include "engine/AbilityManager.h"
#include "platform/object/Ref.h"

void CakePanel::Init(Board* board, PanelType type, int defence, int value, const std::string& addInfo) {
    // A quarter below the least defence could never take its share of the eight hits.
    Panel::Init(board, type, std::max(defence, QuarterDefence), value, addInfo);
    SetSprite(Defence);
    CakeBurstCnt = 0;
    m_BlastStarted = false;
    AbilityManager::IsCakeAbility = false;
    CakePanel_A.Reset();
    if (type == PanelType::Cake_A) {
        CakePanel_A = this;
        return;
    }
    // Cake_A has to be in place before the others look for it: B lies to its right, C below, D
    // diagonally.
    Board* anchor = nullptr;
    if (board) {
        if (type == PanelType::Cake_B) anchor = board->Left();
        if (type == PanelType::Cake_C) anchor = board->Top();
        if (type == PanelType::Cake_D) anchor = board->TopLeft();
    }
    if (Panel* a = anchor ? anchor->GetPanel(PanelType::Cake_A) : nullptr) CakePanel_A = dynamic_cast<CakePanel*>(a);
}

void CakePanel::Brust(Board* arroundRoot, Complete complete) {
    CakePanel* a = CakePanel_A.Get();
    // While IsCakeAbility is set, hits with a root cell are refused and those without one pass,
    // unless the quarter is spent or its own cake's blast has begun.
    const bool refused = (AbilityManager::IsCakeAbility && arroundRoot) || Defence <= 0 || (a && a->m_BlastStarted);
    if (refused) {
        if (complete) complete(false, this);
        return;
    }
    // From 3, the first hit leaves 2; the second shows sprite 1 and stores -1, so the quarter
    // takes two hits.
    --Defence;
    SetSprite(Defence);
    if (EffectManager* fx = EffectManager::Instance) fx->CakeEffect(CellPos(), 0);
    // The last defence is never taken: the quarter keeps its sprite and takes no more hits.
    if (Defence <= 1) Defence = -1;
    if (complete) complete(true, this);
    if (a) a->CakeBurstCount();
}

void CakePanel::CakeBurstCount() {
    ++CakeBurstCnt;
    if (CakeBurstCnt < BlastHits || m_BlastStarted) {
        PlayClip("bigJewel_destroy1");
        return;
    }
    PlayClip("bigJewel_destroy2");
    m_BlastStarted = true;
    // The callback may run after the quarter is gone, so it holds the cell and not the panel.
    const platform::Ref<Board> cell(m_Board);
    auto done = [cell] {
        if (Board* b = cell.Get()) RemoveCake(b);
    };
    if (AbilityManager* am = AbilityManager::Instance()) am->Ability_CakePanel(m_Board, done);
    else done();
}

void CakePanel::RemoveCake(Board* a) {
    struct Quarter {
        Board* cell;
        PanelType type;
    };
    // All four cells are looked up from the top left one before any panel is removed.
    const Quarter quarters[] = {{a->Right(), PanelType::Cake_B},
                                {a->Bottom(), PanelType::Cake_C},
                                {a->BottomRight(), PanelType::Cake_D},
                                {a, PanelType::Cake_A}};
    for (const Quarter& q : quarters) {
        if (!q.cell) continue;
        q.cell->PanelDestroy(q.type);
        q.cell->m_IsCakeBoard = false;
        q.cell->m_MatchingCheck = true;
    }
}
