#pragma once
#include "board/items/CountedItem.h"
#include "platform/time/Routine.h"

// A food piece, collected at a food exit.
class FoodItem : public CountedItem<FoodItem> {
public:
    // The food goal of its kind (Misson_Food1..6 → StrawberryCake..Hamburger), None for any other kind.
    MissionKind GetMissionKind() const override;
    MissionType GetMissionType() const override { return MissionType::Food; }
    // Reports completion at once.
    void Brust(Complete complete) override;
    // Collection at a food exit: after 0.5 s plays "object_down" and reports completion (at once under the
    // auto-play tester).
    void Take(Complete complete) override;
    // Counts one food goal of its kind.
    void MissionApply() override;

    static constexpr float TakeDelay = 0.5f;

private:
    platform::Routine Co_Take(Complete complete);
};
