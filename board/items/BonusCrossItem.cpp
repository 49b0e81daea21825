#include "board/items/BonusCrossItem.h"

#include "board/items/SpecialItemSupport.h"
#include "engine/AbilityManager.h"

void BonusCrossItem::Brust(Complete complete) {
    if (AbilityManager* am = SpecialItemSupport::Runner()) am->Ability_BonusCross(m_Board);
    if (complete) complete();
}
