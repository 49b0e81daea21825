#pragma once
#include "board/items/CountedItem.h"
#include "platform/time/Routine.h"

// The colourless donut collectible.
class DonutItem : public CountedItem<DonutItem> {
public:
    MissionKind GetMissionKind() const override { return MissionKind::Donut; }
    MissionType GetMissionType() const override { return MissionType::OrderN; }
    // Always colourless, whatever colour is asked for.
    void Init(Board* board, ItemType type, ColorType color, int val, bool copy) override;
    // Plays the donut effect at its cell and "holycup_destroy", then reports completion.
    void Brust(Complete complete) override;
    // Counts one donut goal.
    void MissionApply() override;

private:
    platform::Routine Co_Brust(Complete complete);
};
