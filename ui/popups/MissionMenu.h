#pragma once
#include <vector>

#include "core/data/MissionInfo.h"
#include "platform/object/Component.h"

namespace platform {
class UILabel;
class UISprite;
}  // namespace platform

// One row of the goal banner: its goal icons, each with its count label.
class MissionMenu : public platform::Component {
public:
    struct Icon {
        platform::UISprite* sprite = nullptr;
        platform::UILabel* count = nullptr;
    };
    std::vector<Icon> miconlist;
    // Shows the first goals of the list, one per icon.
    void MissionListSetting(const std::vector<MissionInfo>& goals);
};
