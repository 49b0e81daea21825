/*
 * Runs the column piece's burst and its combinations through the shared ability runner, then
 * reports goals. CombineBrust stores the partner kind that MissionApply reads, so the report must
 * come after the burst.
 */
#include "board/items/LineYItem.h"

#include "board/items/PowerPieceSupport.h"
#include "engine/AbilityManager.h"

void LineYItem::Brust(Complete complete) {
    if (AbilityManager* am = PowerPieceSupport::Runner()) am->Ability_LineY(m_Board, m_Color);
    if (complete) complete();
}

bool LineYItem::CheckCombine(ItemType combinetype) const {
    return combinetype == ItemType::Butterfly || combinetype == ItemType::Line_X || combinetype == ItemType::Line_Y;
}

void LineYItem::CombineBrust(ItemType combinetype, Complete complete) {
    m_Conbinetype = combinetype;
    AbilityManager* am = PowerPieceSupport::Runner();
    if (am && combinetype == ItemType::Butterfly) {
        am->Ability_LineYButterfly();
    } else if (am && (combinetype == ItemType::Line_X || combinetype == ItemType::Line_Y)) {
        am->Ability_LineLine();
        // Two lines complete on the next frame, not at once; the return is needed because the
        // callback has been moved away.
        StartCoroutine(PowerPieceSupport::CompleteNextFrame(std::move(complete)));
        return;
    }
    if (complete) complete();
}

void LineYItem::MissionApply() {
    PowerPieceSupport::Report(*this, MissionType::OrderS, MissionKind::Line);
    // A line pair counts twice: Line, then Line_Line.
    if (m_Conbinetype == ItemType::Line_X || m_Conbinetype == ItemType::Line_Y)
        PowerPieceSupport::Report(*this, MissionType::OrderS, MissionKind::Line_Line);
}
