/*
 * Recolours a chameleon within the call, after running both change animations with SkipFrame.
 */
#include "tools/autoplay/ChameleonStep_Auto.h"

#include "board/Board.h"
#include "board/items/ChameleonItem.h"

void ChameleonStep_Auto::ChameleonAbility(Board* cell, Complete complete) {
    if (auto* chameleon = dynamic_cast<ChameleonItem*>(cell->m_Item.Get())) {
        chameleon->Animation_Change(SkipFrame);
        chameleon->Animation_Change_Reverse(SkipFrame);
        chameleon->SetColorRandomOther();
        cell->m_MatchingCheck = true;
    }
    // Also reached without a chameleon, so the caller hears back for each cell.
    if (complete) complete();
}
