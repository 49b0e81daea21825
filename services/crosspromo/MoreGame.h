#pragma once
#include <string>

#include "platform/object/Component.h"
#include "services/crosspromo/OtherGame.h"

namespace platform {
class UISprite;
}

namespace Quorvane {

// One tile of the cross-promotion panel: the game's icon; a click opens the game's store page.
class MoreGame : public platform::Component {
public:
    int index = 0;
    std::string en;
    std::string kr;
    std::string package;
    platform::UISprite* iconImage = nullptr;  // the child "Image"

    // The sprite name of a game's icon: "moregameicons/" and the index in three digits.
    static std::string IconName(int index);
    void SetMoreGameData(const OtherGame& other);
    void OnClickMoreGame();
};

}  // namespace Quorvane
