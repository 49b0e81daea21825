#pragma once
#include "board/panels/Panel.h"
#include "platform/object/Ref.h"

// One quarter of a 2 x 2 cake. The A quarter (top-left) counts the hits on all four; the eighth sets off the cake's
// blast, which removes the four quarters. While a cake blast runs (AbilityManager::IsCakeAbility) cakes refuse its
// splashes.
class CakePanel : public Panel {
public:
    // Hits that set off the blast.
    static constexpr int BlastHits = 8;
    // The least defence that gives a quarter its two hits.
    static constexpr int QuarterDefence = 3;

    // The A quarter of this cake (A itself for the A quarter; null when the neighbour holds none).
    platform::Ref<CakePanel> CakePanel_A;
    // Hits counted on the A quarter.
    int CakeBurstCnt = 0;

    // Links the quarter to its A quarter on the left, top or top-left neighbour (the cell creates A first).
    void Init(Board* board, PanelType type, int defence, int value, const std::string& addInfo) override;
    // One hit: refused for a splash while a cake blast runs, for a used-up quarter and once the blast has started;
    // otherwise the quarter loses one defence (used up, -1, when one is left) and the A quarter counts the hit.
    void Brust(Board* arroundRoot, Complete complete) override;
    // Counts one hit on the A quarter; the eighth starts the blast, once.
    void CakeBurstCount();
    // The blast was started for this cake (A quarter).
    bool BlastStarted() const { return m_BlastStarted; }

private:
    bool m_BlastStarted = false;
    // The blast's completion: the four quarters leave their cells.
    static void RemoveCake(Board* a);
};
