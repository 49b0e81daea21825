#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/input/PointerHandler.h"
#include "platform/object/Component.h"
#include "platform/render/Color.h"

namespace platform {

class UISprite;

// Makes the widget on its object clickable: a press inside the widget (and its panel's clip) shows the
// pressed look (the colour darkened), a release over it clicks; while disabled it shows the disabled sprite
// and ignores touches. Touches are ignored while the game's touch gate is off, and a press that turns into
// a scroll view's drag does not click. A touch box (Collider2D) is added when the object has none.
class UIButton : public Component, public PointerHandler {
public:
    std::vector<std::function<void()>> onClick;

    bool isEnabled() const { return buttonEnabled; }
    void SetIsEnabled(bool value);
    // The sprite shown while disabled ("" keeps the sprite and greys its colour).
    std::string disabledSprite = "UI_Button_Grey";
    // The colour multiplied in while pressed.
    Color pressedTint{0.75f, 0.75f, 0.75f, 1};

    bool pressed() const { return isPressed; }
    // Runs the click handlers (as a release over the button does).
    void Click();

    void OnPress(const PointerEvent& e) override;
    void OnRelease(const PointerEvent& e) override;

protected:
    void Awake() override;
    void OnDisable() override;
    virtual void OnClicked() {}

private:
    void Unpress();
    UISprite* target() const;

    bool buttonEnabled = true;
    bool isPressed = false;
    std::string savedSprite;
    Color savedColor;
    Color pressColor;
};

}  // namespace platform
