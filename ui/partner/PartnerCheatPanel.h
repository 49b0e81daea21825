#pragma once

namespace platform {
class GameObject;
}

// The partner platform's part of the world map's developer panel: a text field and the six calls (mail list,
// send, delete the mail named in the field, the coupon in the field, back up the save, restore the id in the
// field or else this device's), so they can be tried by hand against the partner service.
class PartnerCheatPanel {
public:
    static constexpr const char* LayoutName = "UI_PartnerCheat";
    // Builds the group under the developer panel; null (logged) when the layout does not load.
    static platform::GameObject* Attach(platform::GameObject* cheatPanel);
};
