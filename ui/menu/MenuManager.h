#pragma once
#include <functional>

#include "platform/object/Component.h"

namespace platform {
class GameObject;
class UISprite;
}  // namespace platform

// The world map's side menu: games service, shop, options, mode.
class MenuManager : public platform::Component {
public:
    platform::UISprite* stage_mode_gamecenter_btn = nullptr;
    platform::UISprite* select_mode_gamecenter_btn = nullptr;
    platform::GameObject* more_icon = nullptr;
    // Signs in to the games service (set by the games service).
    static inline std::function<void()> loginGamesService;

    void moveToGameCenter();
    void moveToShop();
    void moveToOption();
    void moveToMode();

protected:
    void OnEnable() override;

private:
    bool Touchable() const;
};
