#pragma once
#include "board/panels/Panel.h"

// A bread block: no piece; each hit takes one defence.
class BreadPanel : public Panel {
public:
    MissionKind GetMissionKind() const override { return MissionKind::Bread; }
    MissionType GetMissionType() const override { return MissionType::OrderN; }
    void Init(Board* board, PanelType type, int defence, int value, const std::string& addInfo) override;
    // Takes one hit (refused once no defence is left), with its effect and sound.
    void Brust(Board* arroundRoot, Complete complete) override;
    void MissionApply() override { ReportMission(); }
};
