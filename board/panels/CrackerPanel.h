#pragma once
#include "board/panels/Panel.h"
#include "core/enums/ColorType.h"

// A coloured cracker: broken by a direct hit or by a splash from a piece of its colour, in one hit.
class CrackerPanel : public Panel {
public:
    ColorType Color = ColorType::None;
    // The last hit's answer.
    bool _ok = false;

    MissionKind GetMissionKind() const override { return MissionKind::Cracker; }
    void Init(Board* board, PanelType type, int defence, int value, const std::string& addInfo) override;
    // A splash from a piece of another colour (or from a cell without a piece) is refused; otherwise the defence
    // drops to 0 and the hit counts.
    void Brust(Board* arroundRoot, Complete complete) override;
    void MissionApply() override { ReportMission(); }
    // Takes the colour `defence` (Rnd: one of the colours in play) and shows its sprite.
    void SetColorSprite(int defence);
};
