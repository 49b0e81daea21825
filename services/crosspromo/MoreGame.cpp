/*
 * Fills one panel tile from a list entry and turns a click on it into opening a store address.
 * SetMoreGameData has to run first: it stores the package that the click later reads, and it
 * attaches the click handler.
 */
#include "services/crosspromo/MoreGame.h"

#include <cstdio>

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/sdk/UrlOpener.h"
#include "platform/store/Settings.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UISprite.h"

namespace Quorvane {

std::string MoreGame::IconName(int index) {
    char digits[16];
    // Three digits are a minimum width: 7 gives "moregameicons/007", while 1234 keeps its four
    // digits.
    std::snprintf(digits, sizeof digits, "%03d", index);
    return std::string("moregameicons/") + digits;
}

void MoreGame::SetMoreGameData(const OtherGame& other) {
    index = other.index;
    en = other.en;
    kr = other.kr;
    package = other.package;
    if (!iconImage)
        if (platform::Transform* image = gameObject()->transform()->Find("Image"))
            iconImage = image->gameObject()->GetComponent<platform::UISprite>();
    if (iconImage) iconImage->SetSpriteName(IconName(index));
    if (auto* btn = gameObject()->GetComponent<platform::UIButton>()) {
        // Emptied first, so filling the same tile again leaves one handler instead of opening the
        // page twice per click.
        btn->onClick.clear();
        btn->onClick.push_back([this] { OnClickMoreGame(); });
    }
}

void MoreGame::OnClickMoreGame() {
    platform::UrlOpener::Open(platform::Settings::GetString("crossPromotion.storeDetailsUrl") +
                              platform::UrlOpener::Escape(package));
}

}  // namespace Quorvane
