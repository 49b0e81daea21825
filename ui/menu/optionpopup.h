#pragma once
#include "platform/object/Component.h"

namespace platform {
class GameObject;
}

// Shows the options object on a click.
class optionpopup : public platform::Component {
public:
    platform::GameObject* option = nullptr;
    void OnClick();
};
