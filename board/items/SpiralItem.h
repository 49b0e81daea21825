#pragma once
#include "board/items/CountedItem.h"

// The colourless spiral collectible.
class SpiralItem : public CountedItem<SpiralItem> {
public:
    MissionKind GetMissionKind() const override { return MissionKind::Spiral; }
    MissionType GetMissionType() const override { return MissionType::OrderN; }
    // Always colourless, whatever colour is asked for.
    void Init(Board* board, ItemType type, ColorType color, int val, bool copy) override;
    // At once: the spiral effect at its cell, "spiral_destroy", then completion.
    void Brust(Complete complete) override;
    // Counts one spiral goal.
    void MissionApply() override;
};
