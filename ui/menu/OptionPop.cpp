/*
 * Runs the settings popup: sound, music and notification switches, links, the support mail and the
 * saved-game actions. Bind finds the widgets and connects the buttons, and Init then fills in the
 * texts and the switch marks. A switch handler flips the value in use, stores it in
 * SecurityPlayerPrefs and updates its mark; the sound and music ones also copy it to GameData, so
 * these places must stay in step. Save and Load ask through a notice popup first and leave the
 * real work to a MenuHooks callback.
 */
#include "ui/menu/OptionPop.h"

#include <sys/utsname.h>

#include <string>

#include "core/display/FontManager.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "core/sound/SoundManager.h"
#include "core/table/TableDataManager.h"
#include "platform/object/GameObject.h"
#include "platform/sdk/UrlOpener.h"
#include "platform/store/Settings.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "services/MenuHooks.h"
#include "ui/GameManager.h"
#include "ui/popups/NoticePop.h"
#include "ui/popups/Parent_Pop.h"
#include "ui/popups/Popup_Manager.h"

#ifndef TL_VERSION
// Fallback for builds that do not define the version; it appears in the version label and the
// support mail.
#define TL_VERSION "0.0.0"
#endif

namespace {
enum Text : int { Title = 19, HowToPlay = 21, SupportText = 22, LanguageText = 114, Privacy = 139, Terms = 140,
                  LoadText = 118, SaveText = 117, SaveAsk = 121, LoadAsk = 124 };
constexpr const char* NotificationKey = "notification";

GameData* SaveModel() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->m_GameData.get() : nullptr;
}
void Show(platform::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
void Click(std::string_view clip = "button_click") {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffect(clip);
}
// Fills the shared notice before pushing its slot, so it opens with the right question. Without a
// Popup_Manager or a NoticePop nothing opens and ok never runs.
void Notice(int text, std::function<void()> ok) {
    Popup_Manager* pm = Popup_Manager::INSTANCE;
    auto* notice = pm ? pm->SlotComponent<NoticePop>(Popup_Manager::SlotNotice) : nullptr;
    if (!notice) return;
    notice->notice_setting(TableDataManager::GetLocalizeText(text), std::move(ok), nullptr);
    Popup_Manager::PushSlot(Popup_Manager::SlotNotice);
}
void SetText(platform::UILabel* label, int number) {
    if (label) label->SetTextNumber(number);
}
}  // namespace

void OptionPop::Init() {
    optionchk();
    fontchange();
    SetText(title, Title);
    SetText(howtoplay, HowToPlay);
    SetText(support, SupportText);
    SetText(language_label, LanguageText);
    SetText(PrivacyPolicyLabel, Privacy);
    SetText(TermsofServiceLabel, Terms);
    SetText(LoadLabel, LoadText);
    SetText(SaveLabel, SaveText);
    if (label_version) label_version->SetText(std::string("version ") + TL_VERSION);
}

void OptionPop::optionchk() {
    SoundManager* sound = SoundManager::Instance();
    // The effect and music marks mean off, while chkeckon means on, so the tests are opposite.
    // With no SoundManager or GameData the marks concerned stay hidden.
    Show(effect_off, sound && !sound->isEffect);
    Show(bgsound_off, sound && !sound->isBGM);
    GameData* gd = SaveModel();
    Show(chkeckon, gd && gd->Notification == 1);
}

void OptionPop::fontchange() {
    for (FontManager* f : gameObject()->GetComponentsInChildren<FontManager>(true)) f->FontSetting();
}

void OptionPop::EffectSoundSetting() {
    SoundManager* sound = SoundManager::Instance();
    if (!sound) return;
    const bool on = !sound->isEffect;
    sound->isEffect = on;
    // The click is requested only when turning effects on, and after the flag is set, so
    // SoundManager already has them as on.
    if (on) Click();
    SecurityPlayerPrefs::SetBool(SoundManager::EffectSwitchKey, on);
    Show(effect_off, !on);
    if (GameData* gd = SaveModel()) gd->Effect_Snd = on;
}

void OptionPop::BGSoundSetting() {
    SoundManager* sound = SoundManager::Instance();
    // A tap during a fade is ignored, so the switch cannot start or stop music halfway through
    // one.
    if (!sound || sound->isFading) return;
    const bool on = !sound->isBGM;
    sound->isBGM = on;
    Click();
    if (on) sound->PlayBGM("intro_bgm", true, true, 1.f);
    else sound->StopBGM(false);
    SecurityPlayerPrefs::SetBool(SoundManager::BGMSwitchKey, on);
    Show(bgsound_off, !on);
    if (GameData* gd = SaveModel()) gd->Bg_Snd = on;
}

void OptionPop::NotificationSetting() {
    GameData* gd = SaveModel();
    // Only 0 and 1 can be flipped; a tap leaves any other stored value alone.
    if (!gd || (gd->Notification != 0 && gd->Notification != 1)) return;
    gd->Notification = gd->Notification == 0 ? 1 : 0;
    SecurityPlayerPrefs::SetInt(NotificationKey, gd->Notification);
    Click();
    Show(chkeckon, gd->Notification == 1);
}

void OptionPop::LanguageClick() { Popup_Manager::PushSlot(Popup_Manager::SlotLanguage); }
void OptionPop::displayhowtoplay() { Popup_Manager::PushSlot(Popup_Manager::SlotGameinfo); }

// Mail links do not read "+" as a space, so each one in the escaped text becomes "%20": "a+b"
// turns into "a%20b".
std::string OptionPop::MyEscapeURL(std::string_view text) {
    std::string escaped = platform::UrlOpener::Escape(text);
    std::string out;
    for (char c : escaped) out += c == '+' ? std::string("%20") : std::string(1, c);
    return out;
}

// Builds the whole mailto link. The hooks' model and system names win; uname fills only the ones
// left empty, for example "Linux" and "6.1.0" become "Linux 6.1.0". If uname fails too, they stay
// blank and the link is still built.
std::string OptionPop::SupportMailLink() {
    std::string model = MenuHooks::deviceModel ? MenuHooks::deviceModel() : "";
    std::string system = MenuHooks::deviceOS ? MenuHooks::deviceOS() : "";
    if (model.empty() || system.empty()) {
        utsname u{};
        if (uname(&u) == 0) {
            if (model.empty()) model = u.machine;
            if (system.empty()) system = std::string(u.sysname) + " " + u.release;
        }
    }
    const std::string id = MenuHooks::deviceId ? MenuHooks::deviceId() : "";
    const std::string rule = "-------------------------------------";
    const std::string subject = "★Tessaloom★ Support Mail";
    const std::string body = rule + "\nUserID:" + id + "\nDevice Model:" + model + "\nDevice OS:" + system +
                             "\nVersion : " + TL_VERSION + "\n\n" + rule + "\n";
    // Subject and body are escaped separately, since their spaces and line breaks must not reach
    // the link raw, while the "?" and "&" around them must stay as separators.
    return "mailto:" + platform::Settings::GetString("links.supportMail") + "?subject=" + MyEscapeURL(subject) +
           "&body=" + MyEscapeURL(body);
}

void OptionPop::Support() { platform::UrlOpener::Open(SupportMailLink()); }

void OptionPop::Save() {
    // The hook is tested when the player agrees, not when the question opens; true means save and
    // false, in Load, means load.
    Notice(SaveAsk, [] {
        if (MenuHooks::openSavedGame) MenuHooks::openSavedGame(true);
    });
}

void OptionPop::Load() {
    Notice(LoadAsk, [] {
        if (MenuHooks::openSavedGame) MenuHooks::openSavedGame(false);
    });
}

void OptionPop::PrivacyPolicy() { platform::UrlOpener::Open(platform::Settings::GetString("links.privacyPolicy")); }
void OptionPop::TermsofService() { platform::UrlOpener::Open(platform::Settings::GetString("links.termsOfService")); }

void OptionPop::BackButtonClick() {
    if (auto* closer = GetComponent<Parent_Pop>()) closer->MoveToBottom();
}

void OptionPop::Bind(platform::UIBinder& b) {
    title = b.Get<platform::UILabel>("title");
    howtoplay = b.Get<platform::UILabel>("howtoplay");
    support = b.Get<platform::UILabel>("support");
    PrivacyPolicyLabel = b.Get<platform::UILabel>("PrivacyPolicyLabel");
    TermsofServiceLabel = b.Get<platform::UILabel>("TermsofServiceLabel");
    SaveLabel = b.Get<platform::UILabel>("SaveLabel");
    LoadLabel = b.Get<platform::UILabel>("LoadLabel");
    language_label = b.Get<platform::UILabel>("language_label");
    label_version = b.Get<platform::UILabel>("label_version");
    chkbox = b.Object("chkbox");
    chkeckon = b.Object("chkeckon");
    effect_off = b.Object("effect_off");
    bgsound_off = b.Object("bgsound_off");
    const std::pair<const char*, void (OptionPop::*)()> buttons[] = {
        {"EffectButton", &OptionPop::EffectSoundSetting}, {"MusicButton", &OptionPop::BGSoundSetting},
        {"NotificationButton", &OptionPop::NotificationSetting}, {"LanguageButton", &OptionPop::LanguageClick},
        {"HowToPlayButton", &OptionPop::displayhowtoplay}, {"SupportButton", &OptionPop::Support},
        {"SaveButton", &OptionPop::Save}, {"LoadButton", &OptionPop::Load},
        {"PrivacyButton", &OptionPop::PrivacyPolicy}, {"TermsButton", &OptionPop::TermsofService},
        {"CloseButton", &OptionPop::BackButtonClick},
    };
    // The lambda copies the member pointer, as the table is gone once Bind returns, and it holds
    // this, so the popup must outlive its buttons' callbacks.
    for (const auto& [name, call] : buttons)
        if (auto* button = b.Get<platform::UIButton>(name)) button->onClick.push_back([this, call] { (this->*call)(); });
    // fontchange works through FontManager components, so these four labels get one if the layout
    // gave them none.
    for (platform::UILabel* label : {title, howtoplay, support, language_label})
        if (label && !label->GetComponent<FontManager>()) label->gameObject()->AddComponent<FontManager>();
}
