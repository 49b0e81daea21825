#pragma once
#include "board/StageState.h"
#include "board/panels/Panel.h"

// An ice-cream block that spreads between moves; each hit takes one defence.
class IceCreamPanel : public Panel {
public:
    // Ice-cream layers whose objects are active.
    static inline int& m_Count = StageState::Current().iceCreamCount;
    // Set when an ice-cream layer accepts a hit; read and cleared by the ice-cream step.
    static inline bool& m_IceCreamBrust = StageState::Current().m_IceCreamBrust;

    MissionKind GetMissionKind() const override { return MissionKind::IceCream; }
    MissionType GetMissionType() const override { return MissionType::IceCream; }
    void Init(Board* board, PanelType type, int defence, int value, const std::string& addInfo) override;
    // Takes one hit (refused once no defence is left) and raises m_IceCreamBrust.
    void Brust(Board* arroundRoot, Complete complete) override;
    void MissionApply() override { ReportMission(); }

protected:
    void OnEnable() override { ++m_Count; }
    void OnDisable() override { --m_Count; }
};
