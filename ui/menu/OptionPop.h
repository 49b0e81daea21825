#pragma once
#include <string>
#include <string_view>

#include "ui/popups/BackClickPop.h"

namespace platform {
class GameObject;
class UIBinder;
class UILabel;
}  // namespace platform

// The options popup (slot 1): sound, music and notification switches, language, how to play, support mail,
// cloud save and load, the policy pages and the version.
class OptionPop : public BackClickPop {
public:
    static constexpr int Slot = 1;
    platform::UILabel *title = nullptr, *howtoplay = nullptr, *support = nullptr, *PrivacyPolicyLabel = nullptr,
                      *TermsofServiceLabel = nullptr, *SaveLabel = nullptr, *LoadLabel = nullptr,
                      *language_label = nullptr, *label_version = nullptr;
    platform::GameObject *chkbox = nullptr, *chkeckon = nullptr, *effect_off = nullptr, *bgsound_off = nullptr;

    void Init() override;
    void optionchk();
    void fontchange();
    void EffectSoundSetting();
    void BGSoundSetting();
    void NotificationSetting();
    void LanguageClick();
    void displayhowtoplay();
    void Support();
    void Save();
    void Load();
    void PrivacyPolicy();
    void TermsofService();
    void OnClickFacebookLogin() {}
    void BackButtonClick() override;
    void Bind(platform::UIBinder& b);

    // URL-escapes text with every space written as "%20".
    static std::string MyEscapeURL(std::string_view text);
    // The support mail link for this device.
    static std::string SupportMailLink();
};
