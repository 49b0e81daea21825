/*
 * Displays a native advert inside a popup by handing its widgets to AdMob_Manager. Bind must run
 * first, to find the widgets; Init then has the manager fill them and shows or hides them together
 * according to whether it succeeded. SetButtonState works separately on the touch boxes, so clicks
 * can be blocked while the advert stays visible.
 */
#include "economy/ads/NativeAD.h"

#include "platform/input/Collider2D.h"
#include "platform/object/GameObject.h"
#include "platform/render/Color.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "platform/widgets/UISprite.h"
#include "ui/GameManager.h"

namespace {
constexpr float GreyOff = 0.5f;

// Accepts null, so a layout that lacks one of the widgets still works with the rest.
void Show(platform::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
// Switches only the collider, leaving the object visible; a missing object or one without a
// collider is passed over.
void Touch(platform::GameObject* o, bool on) {
    if (auto* box = o ? o->GetComponent<platform::Collider2D>() : nullptr) box->SetEnabled(on);
}
}  // namespace

void NativeAD::Bind(platform::UIBinder& b) {
    _Icon_Texture = b.Get<platform::UISprite>("NativeIcon");
    _AdChoiceLogo_Texture = b.Get<platform::UISprite>("NativeAdChoices");
    _Main_Texture = b.Get<platform::UISprite>("NativeImage");
    _HeadLine_Label = b.Get<platform::UILabel>("NativeHeadline");
    _Body_Label = b.Get<platform::UILabel>("NativeBody");
    _Button_Label = b.Get<platform::UILabel>("NativeButtonText");
    _ClickCallbackObj = b.Object("NativeClick");
}

// A single result decides for the whole view, so texts or images of an earlier advert do not stay
// visible next to an empty slot when filling fails.
void NativeAD::Init(AdMob_Manager::NativePanelType _type, bool _isAutoSize) {
    const bool filled = AdMob_Manager::SetNativeData(_Icon_Texture, _AdChoiceLogo_Texture, _Main_Texture,
                                                     _HeadLine_Label, _Body_Label, _Button_Label, _ClickCallbackObj,
                                                     _type, _isAutoSize);
    Show(_Icon_Texture, filled);
    Show(_AdChoiceLogo_Texture, filled);
    Show(_Main_Texture, filled);
    Show(_HeadLine_Label, filled);
    Show(_Body_Label, filled);
    Show(_Button_Label, filled);
    if (_ClickCallbackObj) _ClickCallbackObj->SetActive(filled);
}

void NativeAD::SetButtonState(bool on) {
    Touch(_ClickCallbackObj, on);
    // The AdChoices logo has its own touch box, so switching off the click object alone would
    // leave the logo clickable.
    Touch(_AdChoiceLogo_Texture ? _AdChoiceLogo_Texture->gameObject() : nullptr, on);
    const GameManager* gm = GameManager::Instance();
    // The touch boxes are already set by now; leaving here skips only the tint, which is meant for
    // cheat mode.
    if (!gm || !gm->isCheatModeOn || !_ClickCallbackObj) return;
    if (auto* sprite = _ClickCallbackObj->GetComponent<platform::UISprite>())
        sprite->SetColor(on ? platform::Color::white() : platform::Color(GreyOff, GreyOff, GreyOff, 1));
}
