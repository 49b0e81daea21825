/*
 * Fires the bonus cross if a runner exists and completes in the same call.
 */
#include "board/items/BonusCrossItem.h"

#include "board/items/PowerPieceSupport.h"
#include "engine/AbilityManager.h"

void BonusCrossItem::Brust(Complete complete) {
    if (AbilityManager* am = PowerPieceSupport::Runner()) am->Ability_BonusCross(m_Board);
    if (complete) complete();
}
