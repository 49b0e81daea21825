/*
 * Reaches the ability and mission managers for the special pieces; without a mission manager a
 * goal report is dropped.
 */
#include "board/items/PowerPieceSupport.h"

#include "engine/AbilityManager.h"
#include "engine/MissionManager.h"
#include "platform/time/WaitFor.h"

AbilityManager* PowerPieceSupport::Runner() { return AbilityManager::Instance(); }

void PowerPieceSupport::Report(const Item& item, MissionType type, MissionKind kind) {
    if (MissionManager* mm = MissionManager::Instance()) mm->MissionApply(item.gameObject(), type, kind);
}

platform::Routine PowerPieceSupport::CompleteNextFrame(Item::Complete complete) {
    // The zero-second wait is what puts the callback off to the next frame.
    co_await platform::WaitSeconds(0);
    if (complete) complete();
}
