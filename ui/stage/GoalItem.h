#pragma once
#include <string>

#include "core/data/MissionInfo.h"
#include "platform/math/Vector3.h"
#include "platform/object/Component.h"

namespace platform {
class UISprite;
class UILabel;
}  // namespace platform

// One goal icon of the in-stage screen: the goal's picture, its remaining count, and a check mark once it is met.
class GoalItem : public platform::Component {
public:
    platform::Vector3 m_LocalPos;
    platform::UISprite* m_Sprite = nullptr;
    platform::UILabel* m_Label = nullptr;
    platform::UISprite* m_Check = nullptr;
    MissionInfo m_Info;

    // Shows the goal: its picture, its count (or the check mark) and the icon's own place.
    void SetInfo(const MissionInfo& info, int index);
    // The picture of a goal kind.
    void SetSprite(MissionKind kind);
    // The count (with "%" when `per`); a count of 0 or less without `per` shows the check mark instead.
    void SetLabel(int num, bool per);
    // The sprite name of a goal kind; empty for no kind or one outside the table.
    static std::string GetMissionSpriteName(MissionKind kind);
};
