#pragma once
#include "board/panels/Panel.h"

// A wafer floor under the pieces; each hit takes one defence.
class WaferPanel : public Panel {
public:
    MissionKind GetMissionKind() const override { return MissionKind::Wafer; }
    MissionType GetMissionType() const override { return MissionType::Wafer; }
    void Init(Board* board, PanelType type, int defence, int value, const std::string& addInfo) override;
    // Takes one hit (refused once no defence is left), with its effect and sound.
    void Brust(Board* arroundRoot, Complete complete) override;
    void MissionApply() override { ReportMission(); }
};
