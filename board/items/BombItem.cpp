/*
 * Runs the bomb's blast, alone or combined, through the ability runner and reports it to the
 * goals. CombineBrust stores the partner kind, which MissionApply reads later to choose the extra
 * report, so the combination has to come first. The completion callback is either moved into an
 * ability or called here.
 */
#include "board/items/BombItem.h"

#include "board/items/PowerPieceSupport.h"
#include "engine/AbilityManager.h"

namespace {
constexpr int BombRange = 1;
constexpr int BombBombRange = 2;
}  // namespace

void BombItem::Brust(Complete complete) {
    if (AbilityManager* am = PowerPieceSupport::Runner()) {
        am->Ability_Bomb(m_Board, this, BombRange, std::move(complete));
        return;
    }
    // Without a runner the burst still completes, so the caller is not left waiting.
    if (complete) complete();
}

bool BombItem::CheckCombine(ItemType combinetype) const {
    return combinetype == ItemType::Butterfly || combinetype == ItemType::Line_X || combinetype == ItemType::Line_Y ||
           combinetype == ItemType::Line_C || combinetype == ItemType::Bomb;
}

void BombItem::CombineBrust(ItemType combinetype, Complete complete) {
    m_Conbinetype = combinetype;
    AbilityManager* am = PowerPieceSupport::Runner();
    if (am) {
        switch (combinetype) {
            // This ability is given no callback, so the case breaks out to complete at once. The
            // other combinations move the callback away and must return before the call at the
            // end.
            case ItemType::Butterfly: am->Ability_BombButterfly(m_Board); break;
            case ItemType::Line_X:
            case ItemType::Line_Y: am->Ability_BombLine(m_Color, std::move(complete)); return;
            case ItemType::Line_C: am->Ability_BombCross(m_Color, std::move(complete)); return;
            case ItemType::Bomb: am->Ability_BombBomb(m_Board, BombBombRange, std::move(complete)); return;
            default: break;
        }
    }
    if (complete) complete();
}

void BombItem::MissionApply() {
    // The plain bomb counts in every case and a combination adds a second report: with Line_X,
    // both Bomb and Bomb_Line. A butterfly partner adds none.
    PowerPieceSupport::Report(*this, MissionType::OrderS, MissionKind::Bomb);
    switch (m_Conbinetype) {
        case ItemType::Line_X:
        case ItemType::Line_Y: PowerPieceSupport::Report(*this, MissionType::OrderS, MissionKind::Bomb_Line); break;
        case ItemType::Line_C: PowerPieceSupport::Report(*this, MissionType::OrderS, MissionKind::Bomb_Cross); break;
        case ItemType::Bomb: PowerPieceSupport::Report(*this, MissionType::OrderS, MissionKind::Bomb_Bomb); break;
        default: break;
    }
}
