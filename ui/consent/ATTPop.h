#pragma once
#include <functional>
#include <string>

#include "platform/object/Component.h"

namespace platform {
class GameObject;
class Transform;
class TweenPosition;
class UILabel;
}  // namespace platform

// The pre-prompt shown before the tracking-consent dialog: why the permission is asked, in the device's
// language, sliding in from the side; it asks for the dialog by itself after a moment, or when closed.
class ATTPop : public platform::Component {
public:
    static constexpr const char* LayoutName = "Popup_ATT";
    static constexpr const char* ProductName = "Tessaloom";
    static constexpr float SlideInDelay = 0.05f;
    static constexpr float RequestDelay = 0.1f;
    // Where the slide-in starts, left of the screen.
    static constexpr float SlideFromX = -720.f;

    struct Texts {
        std::string title, subtitle, desc, button;
    };
    // The texts for a system language code ("ko", "ja", "de", "fr", "es", "zh"; others English), with their
    // colour and bold marks and "{0}" replaced by the product name.
    static Texts TextsFor(const std::string& language);
    // The text without its marks ([FFFF00], [b], [/b], [-]), as the labels show it.
    static std::string Plain(const std::string& marked);

    // Builds the popup, hidden, under `parent`; null (logged) when the layout does not load.
    static ATTPop* Create(platform::Transform* parent);

    platform::UILabel* _Title = nullptr;
    platform::UILabel* _SubTitle = nullptr;
    platform::UILabel* _Desc = nullptr;
    platform::UILabel* _Btn_Label = nullptr;
    platform::GameObject* _Btn_Obj = nullptr;
    std::function<void()> _EndCallback;
    platform::TweenPosition* _TweenPos = nullptr;
    bool _isReqATT = false;
    bool _isPause = false;

    void Show(std::function<void()> endCallback);
    void OnClickClose();
    void SetText();
    void OnApplicationPause(bool paused);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    platform::Routine SlideIn();
    platform::Routine RequestSoon();
    void RunEndCallback();
    // Hides the whole popup (the layout's top node).
    void Hide();
    int pauseListener = -1;
};
