/*
 * Keeps the sprite in step with a two-state value, and runs the handlers once the sprite has been
 * updated.
 */
#include "platform/widgets/UIToggle.h"

#include "platform/widgets/UISprite.h"

namespace platform {

void UIToggle::Awake() {
    disabledSprite.clear();
    Show();
    UIButton::Awake();
}

void UIToggle::SetValue(bool on, bool notify) {
    const bool changed = on != isOn;
    isOn = on;
    Show();
    if (!changed || !notify) return;
    // Copied so that a handler may change the list while it runs.
    const auto handlers = onChange;
    for (const auto& h : handlers) {
        if (h) h(isOn);
    }
}

void UIToggle::Show() {
    if (auto* s = GetComponent<UISprite>()) s->SetSpriteName(isOn ? onSprite : offSprite);
}

}  // namespace platform
