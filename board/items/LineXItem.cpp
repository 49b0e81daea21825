/*
 * Fires the Line_X piece alone or with a partner, keeping the partner's kind in m_Conbinetype for
 * the later mission report. Without a runner no effect starts, yet completion is still reported.
 */
#include "board/items/LineXItem.h"

#include "board/items/PowerPieceSupport.h"
#include "engine/AbilityManager.h"

void LineXItem::Brust(Complete complete) {
    if (AbilityManager* am = PowerPieceSupport::Runner()) am->Ability_LineX(m_Board, m_Color);
    if (complete) complete();
}

bool LineXItem::CheckCombine(ItemType combinetype) const {
    // Line_C is not accepted here; the cross piece lists Line_X among its own partners, so that
    // pair is decided from its side.
    return combinetype == ItemType::Butterfly || combinetype == ItemType::Line_X || combinetype == ItemType::Line_Y;
}

void LineXItem::CombineBrust(ItemType combinetype, Complete complete) {
    m_Conbinetype = combinetype;
    AbilityManager* am = PowerPieceSupport::Runner();
    if (am && combinetype == ItemType::Butterfly) {
        am->Ability_LineXButterfly();
    } else if (am && (combinetype == ItemType::Line_X || combinetype == ItemType::Line_Y)) {
        am->Ability_LineLine();
        // Only this pairing completes a frame later; the butterfly one completes within the call.
        StartCoroutine(PowerPieceSupport::CompleteNextFrame(std::move(complete)));
        return;
    }
    if (complete) complete();
}

void LineXItem::MissionApply() {
    PowerPieceSupport::Report(*this, MissionType::OrderS, MissionKind::Line);
    if (m_Conbinetype == ItemType::Line_X || m_Conbinetype == ItemType::Line_Y)
        PowerPieceSupport::Report(*this, MissionType::OrderS, MissionKind::Line_Line);
}
