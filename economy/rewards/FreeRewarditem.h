#pragma once
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {
class GameObject;
class UIBinder;
class UILabel;
class UISprite;
}  // namespace platform

// One row of the free-coin schedule: its number, the reward's picture and amount, and the mark of the row the
// next video pays.
class FreeRewarditem : public platform::Component {
public:
    platform::Ref<platform::UILabel> listindex, rewarditemcount, cooltimelabel;
    platform::Ref<platform::UISprite> rewarditem;
    platform::Ref<platform::GameObject> nowreward;
    int itemindex = 0;

    // Binds the row's widgets below the row at `path` ("<path>/listindex", ...).
    void Bind(platform::UIBinder& b, const std::string& path);
};
