#pragma once
#include "board/items/Item.h"

// The cross piece: clears both diagonals through its cell.
class LineCItem : public Item {
public:
    MissionKind GetMissionKind() const override { return MissionKind::Cross; }
    // Starts its effect on the runner and reports completion.
    void Brust(Complete complete) override;
    bool CheckCombine(ItemType combinetype) const override;
    // Starts the combination it decides with a partner of `combinetype`; any other kind completes at once.
    void CombineBrust(ItemType combinetype, Complete complete) override;
    // Its own report, then the report of the combination it performed.
    void MissionApply() override;
};
