#pragma once
#include "board/panels/Panel.h"

// Jam spread under a cell during play; never hit, it counts towards covering the board.
class JamPanel : public Panel {
public:
    MissionKind GetMissionKind() const override { return MissionKind::Jam; }
    MissionType GetMissionType() const override { return MissionType::Jam; }
    void Init(Board* board, PanelType type, int defence, int value, const std::string& addInfo) override;
    // Plays the spread (effect and sound) and counts the cell for the jam goal.
    void Create() override;
    void MissionApply() override { ReportMission(); }
};
