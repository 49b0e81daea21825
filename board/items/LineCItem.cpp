/*
 * Fires the cross piece alone or combined with a partner. CombineBrust remembers the partner's
 * kind in m_Conbinetype, and MissionApply later reads it to choose the extra report, so the
 * combination has to run first.
 */
#include "board/items/LineCItem.h"

#include "board/items/PowerPieceSupport.h"
#include "engine/AbilityManager.h"

void LineCItem::Brust(Complete complete) {
    if (AbilityManager* am = PowerPieceSupport::Runner()) am->Ability_Cross(m_Board, m_Color);
    if (complete) complete();
}

bool LineCItem::CheckCombine(ItemType combinetype) const {
    return combinetype == ItemType::Butterfly || combinetype == ItemType::Line_X || combinetype == ItemType::Line_Y ||
           combinetype == ItemType::Line_C;
}

void LineCItem::CombineBrust(ItemType combinetype, Complete complete) {
    m_Conbinetype = combinetype;
    AbilityManager* am = PowerPieceSupport::Runner();
    if (am && combinetype == ItemType::Butterfly) {
        am->Ability_CrossButterfly();
    } else if (am && (combinetype == ItemType::Line_X || combinetype == ItemType::Line_Y ||
                      combinetype == ItemType::Line_C)) {
        am->Ability_CrossLine();
        // The callback is moved away here, so the return is needed to keep the shared completion
        // below from using it again.
        StartCoroutine(PowerPieceSupport::CompleteNextFrame(std::move(complete)));
        return;
    }
    if (complete) complete();
}

void LineCItem::MissionApply() {
    PowerPieceSupport::Report(*this, MissionType::OrderS, MissionKind::Cross);
    // A Line_X partner gives Cross, then Cross_Line; a butterfly adds no second report here.
    if (m_Conbinetype == ItemType::Line_X || m_Conbinetype == ItemType::Line_Y)
        PowerPieceSupport::Report(*this, MissionType::OrderS, MissionKind::Cross_Line);
    else if (m_Conbinetype == ItemType::Line_C)
        PowerPieceSupport::Report(*this, MissionType::OrderS, MissionKind::Cross_Cross);
}
