#pragma once
#include "board/items/CountedItem.h"

// The jelly bear: climbs one cell per move and leaves the board at the top (turned into a plain piece, which
// counts nothing); bursting it counts the Bear goal.
class JellyBearItem : public CountedItem<JellyBearItem> {
public:
    MissionKind GetMissionKind() const override { return MissionKind::Bear; }
    MissionType GetMissionType() const override { return MissionType::Bear; }
    // Plays its sound, reports completion, ends a frame later.
    void Brust(Complete complete) override;
    // Counts the Bear goal.
    void MissionApply() override;

private:
    platform::Routine Co_Brust(Complete complete);
};
