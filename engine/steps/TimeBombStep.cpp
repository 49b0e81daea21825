/*
 * Looks for a time bomb whose value is down to 0 or less, records it for the goal check and hands
 * on to the ice cream. SpecialItmeStep_Before may end the entry before either happens.
 */
#include "engine/steps/TimeBombStep.h"

#include "board/Board.h"
#include "board/items/TimeBombItem.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"

void TimeBombStep::Step_Play() {
    if (SpecialItmeStep_Before()) return;
    if (TimeBombItem::m_Count >= 1) {
        for (Board* cell : MatchMgr->m_ListBoard) {
            board = cell;
            if (!cell->IsItemExist()) continue;
            Item* piece = cell->m_Item.Get();
            if (!dynamic_cast<TimeBombItem*>(piece) || piece->m_Value > 0) continue;
            if (MissionMgr) {
                MissionMgr->IsTimeBombOver = true;
                MissionMgr->TimeBombOver = piece;
            }
            // One expired bomb is enough; board stays on its cell.
            break;
        }
    }
    MatchMgr->SetStep(StepType::IceCream);
}
