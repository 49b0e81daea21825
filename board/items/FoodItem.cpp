/*
 * Translates a food kind into its goal and completes a burst or a collection, the latter through a
 * delayed coroutine unless the stage runs instantly.
 */
#include "board/items/FoodItem.h"

#include "board/items/PowerPieceSupport.h"
#include "board/items/StageObjectSupport.h"
#include "platform/time/WaitFor.h"

MissionKind FoodItem::GetMissionKind() const {
    // Relies on both enums listing the foods in the same order: the kind two after Misson_Food1
    // gives i = 2 and so the goal two after StrawberryCake.
    const int i = static_cast<int>(m_ItemType) - static_cast<int>(ItemType::Misson_Food1);
    if (i < 0 || i > static_cast<int>(ItemType::Misson_Food6) - static_cast<int>(ItemType::Misson_Food1))
        return MissionKind::None;
    return static_cast<MissionKind>(static_cast<int>(MissionKind::StrawberryCake) + i);
}

void FoodItem::Brust(Complete complete) {
    if (complete) complete();
}

void FoodItem::Take(Complete complete) {
    if (StageObjectSupport::Instant()) {
        if (complete) complete();
        return;
    }
    StartCoroutine(Co_Take(std::move(complete)));
}

platform::Routine FoodItem::Co_Take(Complete complete) {
    co_await platform::WaitSeconds(TakeDelay);
    StageObjectSupport::Sound("object_down");
    if (complete) complete();
}

void FoodItem::MissionApply() {
    const MissionKind kind = GetMissionKind();
    if (kind != MissionKind::None) PowerPieceSupport::Report(*this, MissionType::Food, kind);
}
