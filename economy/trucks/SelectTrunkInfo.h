#pragma once
#include "platform/object/Component.h"

namespace platform {
class UILabel;
class UISprite;
}  // namespace platform
struct ItemInfo;

// The album's selected-truck panel: a record's icon and name.
class SelectTrunkInfo : public platform::Component {
public:
    platform::UISprite* icon = nullptr;
    platform::UILabel* label = nullptr;
    void SetInfo(const ItemInfo& info);
};
