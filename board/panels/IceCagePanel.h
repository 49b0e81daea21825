#pragma once
#include "board/panels/Panel.h"

// An ice cage over a piece that may not fall; each hit takes one defence.
class IceCagePanel : public Panel {
public:
    MissionKind GetMissionKind() const override { return MissionKind::IceCage; }
    MissionType GetMissionType() const override { return MissionType::OrderN; }
    void Init(Board* board, PanelType type, int defence, int value, const std::string& addInfo) override;
    // Takes one hit (refused once no defence is left), with its effect and sound.
    void Brust(Board* arroundRoot, Complete complete) override;
    void MissionApply() override { ReportMission(); }
};
