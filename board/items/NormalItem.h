#pragma once
#include "board/items/Item.h"

// The plain coloured piece; counts for the colour goal of its colour.
class NormalItem : public Item {
public:
    MissionKind GetMissionKind() const override;
    MissionType GetMissionType() const override { return MissionType::OrderN; }
    // 0 when the burst scores nothing; with combo, DestoryScore times the combo count.
    int GetDestoryScore(bool combo) const override;
};
