#pragma once
#include "platform/object/Component.h"

namespace platform {
class UILabel;
}

// Fills the label on its object with the localised text `index` each time it is switched on.
class UITextLocalize : public platform::Component {
public:
    int index = 0;

protected:
    void OnEnable() override;

private:
    platform::UILabel* label = nullptr;
};
