#pragma once
#include "board/panels/Panel.h"
#include "platform/object/Ref.h"

namespace platform {
class GameObject;
}

// A spawner layer of stage objects (food, spirals, time bombs, keys and their pairs).
class CreatorPanel : public Panel {
public:
    // The handle that turns when the spawner has made a piece (may be absent).
    platform::Ref<platform::GameObject> sr_handle;
    // A reused copy starts with its handle upright.
    void Init(Board* board, PanelType type, int defence, int value, const std::string& addInfo) override;
    // Turns the handle a full turn in 0.5 s, then sets it upright.
    void AddAction() override;
};
