#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/widgets/UIButton.h"

namespace platform {

// A button that flips a value on each click, showing `onSprite` or `offSprite` on its sprite, and tells its
// handlers the new value.
class UIToggle : public UIButton {
public:
    std::string onSprite = "UI_Toggle_On";
    std::string offSprite = "UI_Toggle_Off";
    std::vector<std::function<void(bool)>> onChange;

    bool value() const { return isOn; }
    // Sets the value (handlers run when it changes and `notify` is set).
    void SetValue(bool on, bool notify = true);

protected:
    void Awake() override;
    void OnClicked() override { SetValue(!isOn); }

private:
    void Show();
    bool isOn = false;
};

}  // namespace platform
