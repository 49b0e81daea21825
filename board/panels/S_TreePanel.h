#pragma once
#include "board/panels/Panel.h"

// A sweet tree: a blocker whose defence is the hits it takes; when broken it drops a piece drawn from the stage's
// row of the sweet-tree weight table.
class S_TreePanel : public Panel {
public:
    MissionKind GetMissionKind() const override { return MissionKind::S_Tree; }
    MissionType GetMissionType() const override { return MissionType::OrderN; }
    void Init(Board* board, PanelType type, int defence, int value, const std::string& addInfo) override;
    // Takes one hit (refused once no defence is left); the last one drops the tree's piece.
    void Brust(Board* arroundRoot, Complete complete) override;
    void MissionApply() override { ReportMission(); }
    // Puts the drawn piece into the tree's cell (a plain piece of random colour when nothing is drawn).
    void S_TreeItemCreate();
};
