#pragma once
#include "board/items/Item.h"

// The plain coloured piece; counts for the colour goal of its colour.
class NormalItem : public Item {
public:
    NormalItem() { plainPiece = true; }
    MissionKind GetMissionKind() const override;
    MissionType GetMissionType() const override { return MissionType::OrderN; }
    // 0 when the burst scores nothing; with combo, DestoryScore times the combo count.
    int GetDestoryScore(bool combo) const override;
    // Plays the burst effect and sound (each unless suppressed), reports completion, ends a frame later.
    void Brust(Complete complete) override;
    // Stores the partner kind and reports completion from a routine that ends a frame later.
    void CombineBrust(ItemType combinetype, Complete complete) override;
    bool CheckCombine(ItemType /*combinetype*/) const override { return false; }
    // Counts the piece for the colour goal of its colour (nothing when it has none).
    void MissionApply() override;

private:
    platform::Routine Co_Brust(Complete complete);
    platform::Routine Co_CombineBrust(Complete complete);
};
