/*
 * Runs the title screen: it fits the interface to the screen's shape, shows start-up progress and
 * sends the player into the game. Bind fills the widget references that Awake and the progress
 * methods use. The loading code calls ProgressLoading, then ProgressState per finished step, then
 * ProgressLoadingEnd; PlayClick later picks the first game state. The shape results go into static
 * fields, so other screens can read them without this object.
 */
#include "ui/flow/UI_Main.h"

#include <algorithm>

#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "core/sound/SoundManager.h"
#include "economy/purchase/InAppPurchaser.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/render/Screen.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "platform/widgets/UIRoot.h"
#include "platform/widgets/UIScreenAnchor.h"
#include "platform/widgets/UISprite.h"
#include "platform/sdk/Device.h"
#include "services/FirebaseManager.h"
#include "ui/GameManager.h"
#include "ui/GamePlayConfig.h"
#include "ui/StageItemManager.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/flow/Timechk.h"

namespace {

constexpr const char* LanguageKey = "CurrenLanguage";
constexpr const char* JapaneseCode = "ja";
constexpr const char* TitleMusic = "intro_bgm";
constexpr const char* PlayClickSound = "play_click";
constexpr int WideStatusBarStyle = 2;
// The screen-shape classes, by height / width.
constexpr float UltraWideSRatio = 2.15f;
constexpr float UltraWideRatio = 1.99f;
constexpr float WideRatio = 1.8f;
constexpr float NarrowWidthRatio = 0.5f;  // width / height below this is wide too
constexpr float TabletLow = 1.0f;
constexpr float TabletHigh = 1.5f;
// The board camera's size and the interface scale, both linear in the ratio.
constexpr float CameraBaseRatio = 1.9f;
constexpr float CameraRatioStep = 0.05f;
constexpr float CameraSizeStep = 0.15f;
constexpr float CameraBaseSize = 6.35f;
constexpr float ScaleBaseSize = 5.8f;
constexpr float ScaleSlope = -2.295e-5f;
constexpr float ScaleSlopeFactor = 10.f;
constexpr float ScaleBase = 0.00176f;

// Empty references are skipped here and in ShowOf, so a widget that was not bound costs only its
// own update.
void Show(platform::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
template <class T>
void ShowOf(const platform::Ref<T>& c, bool on) {
    if (T* t = c.Get()) t->gameObject()->SetActive(on);
}

}  // namespace

bool UI_Main::Bind(platform::GameObject* layoutRoot) {
    platform::UIBinder b(layoutRoot, LayoutName);
    Title_BG = b.Get<platform::UISprite>("Title_BG");
    titleTxt = b.Get<platform::UILabel>("titleTxt");
    Top_Anchor = b.Get<platform::UIScreenAnchor>("Top_Anchor");
    Bottom_Anchor = b.Get<platform::UIScreenAnchor>("Bottom_Anchor");
    Progress_bar = b.Get<platform::UISprite>("Progress_bar");
    Progress_barbg = b.Get<platform::UISprite>("Progress_barbg");
    Porcess_txt = b.Get<platform::UILabel>("Porcess_txt");
    titelbtn = b.Get<platform::UISprite>("titelbtn");
    bg_load_scene = b.Object("bg_load_scene");
    // The result is checked once, after all the lookups. The references that were found stay set
    // even when false is returned.
    if (!b.ok()) platform::Log::Error(b.error());
    return b.ok();
}

// Bind has to run first: without titelbtn and the two anchors, the sprite swap and the tablet
// layout are silently skipped.
void UI_Main::Awake() {
    m_Instance = this;
    m_GameState = GAMESTATE::Main;
    const int language = SecurityPlayerPrefs::GetInt(LanguageKey, -1);
    // The default -1 means no language has been stored, and only then does the device language
    // decide. A stored choice other than Japanese therefore wins on a Japanese device.
    const bool japanese =
        language == JapaneseLanguage || (language == -1 && platform::Device::GetLanguage() == JapaneseCode);
    if (japanese)
        if (platform::UISprite* button = titelbtn.Get()) button->SetSpriteName(JapaneseButtonSprite);
    SetRatioScale();
}

void UI_Main::OnDestroy() {
    // The base class runs EndUI before the shared pointer is cleared.
    UI_Base::OnDestroy();
    if (m_Instance == this) m_Instance = nullptr;
}

void UI_Main::SetFill(float value) {
    fill = std::clamp(value, 0.f, 1.f);
    if (platform::UISprite* bar = Progress_bar.Get()) bar->SetFillAmount(fill);
}

void UI_Main::ProgressLoading() {
    SetFill(0);
    ShowOf(Progress_bar, true);
    ShowOf(Progress_barbg, true);
    ShowOf(Porcess_txt, false);
    Show(bg_load_scene.Get(), false);
}

void UI_Main::ProgressState() {
    ++m_Process;
    // With the default of 6 steps, the third tick fills the bar to 0.5. A maximum of 0 counts as
    // full instead of dividing by zero, and ticks past the maximum are clamped by SetFill.
    SetFill(m_MaxProcess > 0 ? static_cast<float>(m_Process) / static_cast<float>(m_MaxProcess) : 1.f);
    if (m_Process >= m_MaxProcess) ProgresstxtDisplay();
}

void UI_Main::ProgresstxtDisplay() { ShowOf(Porcess_txt, true); }

void UI_Main::ProgressLoadingEnd() {
    ShowOf(Porcess_txt, false);
    ShowOf(Progress_bar, false);
    ShowOf(Progress_barbg, false);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBGM(TitleMusic, true, true, 1.f);
    // Timechk survives scene loads, so it has to be destroyed explicitly; its OnDestroy then
    // clears the instance pointer.
    if (Timechk* t = Timechk::instance) platform::Scene::Current().Destroy(t->gameObject());
}

// Sets the map's current part and stage from the saved position before any state switch, so the
// screen that opens finds them ready. Without a game manager or map, only the event and the click
// sound happen.
void UI_Main::PlayClick() {
    FirebaseManager::Instance().LogEvent_NewUser(0, 1);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffect(PlayClickSound);
    GameManager* gm = GameManager::Instance();
    StageItemManager* map = StageItemManager::Instance;
    if (!gm || !map) return;
    map->Init();
    map->nowPart = map->CurrentPart;
    map->nowplaystage = map->TotalnowStage;
    gm->m_startCarport = true;
    InAppPurchaser* store = InAppPurchaser::Instance;
    // A pending purchase sends even a first-time player to the world map, where the purchases are
    // checked after the switch.
    if (!gm->m_GameData->GamePlayFirst || (store && store->RemainPendingPurchase())) {
        gm->SetGameState(GAMESTATE::WorldMap);
        if (store) store->CheckPendingPurchases();
        return;
    }
    GamePlayConfig::GameMode = GameMode::Stage;
    gm->SetGameState(GAMESTATE::ThreeMatch);
    // Set again after the state switch, so the value holds whatever the switch did to it.
    map->nowplaystage = map->TotalnowStage;
    // TotalnowStage counts from zero here and GameStart takes the number after it: a value of 0
    // starts stage 1.
    gm->GameStart(map->TotalnowStage + 1, 0);
    // While this is set and playExitchk is not, UI_WorldMap::MyDataSetting does not start the
    // title music.
    map->nextplaychk = true;
}

void UI_Main::ButtonClick(const std::string& objectName) {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    if (objectName == "Button 1") gm->SetGameState(GAMESTATE::WorldMap);
    else if (objectName == "Button 2") gm->SetGameState(GAMESTATE::ThreeMatch);
    else if (objectName == "Button 3") gm->SetGameState(GAMESTATE::CarPort);
}

void UI_Main::SetRatioScale() {
    SetRatioScale(static_cast<float>(platform::Screen::width()), static_cast<float>(platform::Screen::height()));
}

void UI_Main::SetRatioScale(float width, float height) {
    _IsWideRatio = false;
    // Sizes of zero or less would break both divisions; the camera and scale values then stay as
    // they were.
    if (width <= 0 || height <= 0) return;
    const float q = width / height;
    platform::Device::StatusBarShow(false);
    const float r = height / width;
    // Each 0.05 of ratio above 1.9 adds 0.15 to the camera size: 1080 x 2160 has ratio 2.0 and
    // gives 6.65.
    const float c = (r - CameraBaseRatio) / CameraRatioStep * CameraSizeStep + CameraBaseSize;
    // The scale shrinks slightly as the camera grows: size 6.65 gives 0.85 * -0.0002295 + 0.00176,
    // about 0.001565.
    const float u = (c - ScaleBaseSize) * ScaleSlope * ScaleSlopeFactor + ScaleBase;
    platform::Log::Debug("screen ratio " + std::to_string(r) + " (" + std::to_string(q) + "), camera " +
                         std::to_string(c) + ", interface scale " + std::to_string(u));
    // Shared by the three wide bands; it publishes the computed sizes here and on the interface
    // root. The other bands never call it, so they do not publish c and u.
    auto wide = [&] {
        platform::Device::StatusBarStyle(WideStatusBarStyle);
        platform::Device::StatusBarShow(true);
        UI_ThreeMatch::_isFixScale = true;
        _CameraSize = c;
        _AdaptveWideSize = u;
        platform::UIRoot::_AdaptveWideSize = u;
        platform::UIRoot::adaptiveWide = true;
    };
    platform::UIRoot::adaptiveWide = false;
    // Bands are tested from tallest to shortest, so the order matters: 2.2 also exceeds the lower
    // limits but must stop here. A ratio of 2.0 falls in the next band and 1.9 in the one after.
    if (r > UltraWideSRatio) {
        wide();
        _isUtraWideRatio = true;
        _isUtraWideRatio_S = true;
    } else if (r > UltraWideRatio) {
        wide();
        _isUtraWideRatio = true;
    } else if (r > WideRatio || q < NarrowWidthRatio) {
        wide();
        // Both limits are exclusive: a 3:4 portrait screen (1.33) gets the tablet layout, while
        // 2:3 (1.5) and 9:16 (1.78) keep the default one.
        _IsWideRatio = true;
    } else if (r > TabletLow && r < TabletHigh) {
        for (const auto& anchor : {Top_Anchor, Bottom_Anchor})
            if (platform::UIScreenAnchor* a = anchor.Get())
                a->gameObject()->transform()->SetLocalScale({TabletAnchorScale, TabletAnchorScale, TabletAnchorScale});
        if (platform::UIScreenAnchor* a = Top_Anchor.Get()) a->relativeOffset = TabletTopOffset;
        if (platform::UIScreenAnchor* a = Bottom_Anchor.Get()) a->relativeOffset = TabletBottomOffset;
    } else {
        _IsWideRatio = false;
    }
}
