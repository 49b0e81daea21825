#pragma once
#include "economy/ads/AdMob_Manager.h"
#include "platform/object/Component.h"

namespace platform {
class GameObject;
class UIBinder;
class UILabel;
class UISprite;
}  // namespace platform

// The native advert's view in the stage result, quit and continue popups: fills itself from the panel's loaded
// native advert, or hides.
class NativeAD : public platform::Component {
public:
    platform::UISprite* _Icon_Texture = nullptr;
    platform::UISprite* _AdChoiceLogo_Texture = nullptr;  // carries a touch box
    platform::UISprite* _Main_Texture = nullptr;
    platform::UILabel* _HeadLine_Label = nullptr;
    platform::UILabel* _Body_Label = nullptr;
    platform::UILabel* _Button_Label = nullptr;
    platform::GameObject* _ClickCallbackObj = nullptr;  // takes the click on the advert

    // Fills and shows the view (icon, logo, image, texts, click object), or hides them when there is no advert.
    void Init(AdMob_Manager::NativePanelType _type, bool _isAutoSize);
    // Turns the advert's clicks on or off (the click object's and the logo's touch boxes); in cheat mode the click
    // object also shows it, white or grey.
    void SetButtonState(bool on);
    // Finds the widgets under the view by their layout names (NativeIcon, NativeAdChoices, NativeImage,
    // NativeHeadline, NativeBody, NativeButtonText, NativeClick).
    void Bind(platform::UIBinder& b);
};
