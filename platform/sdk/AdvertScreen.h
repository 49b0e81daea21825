#pragma once
#include "platform/object/Component.h"
#include "platform/sdk/AdCreatives.h"

namespace platform {

class UILabel;
class GameObject;

// The local advert on screen in a window (layout "Advert_FullScreen"): our drawn creative over the whole screen,
// a countdown and a close button. A rewarded advert may be closed at any time, but grants its reward only once
// its countdown has run out; an interstitial's close button appears when its countdown ends. A click on the
// creative or its button counts as a click on the advert.
class AdvertScreen : public Component {
public:
    static constexpr const char* LayoutName = "Advert_FullScreen";
    struct Showing {
        bool rewarded = false;
        float seconds = 0;  // rewarded: until the reward; interstitial: until it may be closed
        AdCreatives::Creative creative;
    };
    // Opens the panel; null (nothing shown) when the layout does not load.
    static AdvertScreen* Show(const Showing& showing);
    static AdvertScreen* Current();

    // The close button: ends the advert (a rewarded one before its countdown ends is declined) and goes away.
    void Close();
    float SecondsLeft() const { return left; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Refresh();
    Showing showing;
    float left = 0;
    bool done = false;
    UILabel* countdown = nullptr;
    GameObject* closeButton = nullptr;
};

}  // namespace platform
