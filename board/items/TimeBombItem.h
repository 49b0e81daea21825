#pragma once
#include "board/items/CountedItem.h"

namespace platform {
class GameObject;
class TextRenderer;
}

// The time bomb: counts down once per accepted move; at zero (after the move settles) the stage is lost.
class TimeBombItem : public CountedItem<TimeBombItem> {
public:
    // The count label and the warning object (children of the template; either may be absent).
    platform::TextRenderer* m_TextMesh = nullptr;
    platform::GameObject* BurstEffect = nullptr;
    // Set by Init; the first count set after it shows the warning without pulsing.
    bool firstset = true;
    // Counts at or below this show the warning.
    static constexpr int WarningCount = 5;

    // The count (m_Value). Setting it updates the label and, at WarningCount or less, shows the warning and
    // (except for the first count after Init) pulses the bomb.
    int m_TimeBombCnt() const { return m_Value; }
    void m_TimeBombCnt(int count);
    // The per-move count-down (joined to MatchManager::SwitchingApply while the bomb is active).
    virtual void SwitchingApply();
    // A new bomb starts from the stage's first count; a copy (moved by a belt or warp) keeps `val`.
    void Init(Board* board, ItemType type, ColorType color, int val, bool copy) override;

    MissionKind GetMissionKind() const override { return MissionKind::TimeBomb; }
    MissionType GetMissionType() const override { return MissionType::OrderS; }
    // Plays its sound, reports completion, ends a frame later.
    void Brust(Complete complete) override;
    // Counts the TimeBomb goal.
    void MissionApply() override;
    // Whether warning object is shown (also without a warning object in the template).
    bool WarningShown() const { return m_WarningShown; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_WarningShown = false;
    void ShowWarning(bool shown);
    platform::Routine Co_Brust(Complete complete);
};
