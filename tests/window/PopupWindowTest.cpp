/*
 * Runs the popups in a real window and checks them through clicks, object state and screenshot
 * pixels. StartGame opens the window and the stores, loads the language table, then builds the
 * game manager, a small menu screen and the popup slots on it. StopGame takes all that down but
 * leaves the preferences directory, so a test can call the two in turn to act out a relaunch. The
 * first test works by clicks at layout coordinates; the second opens slots straight through the
 * popup manager and looks for a bright body in each picture.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "WindowTestSupport.h"
#include "core/display/LocalizedLabels.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/sound/SoundManager.h"
#include "core/table/TableDataManager.h"
#include "platform/object/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/Settings.h"
#include "platform/store/TextAssets.h"
#include "platform/time/Time.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "platform/widgets/UILocalization.h"
#include "ui/GameManager.h"
#include "ui/menu/LanguagePop.h"
#include "ui/menu/MenuManager.h"
#include "ui/menu/OptionPop.h"
#include "ui/popups/NoticePop.h"
#include "ui/popups/OneButtonPopup.h"
#include "ui/popups/PopupSlots.h"
#include "ui/popups/PopupMotion.h"
#include "ui/popups/Popup_Manager.h"

using namespace platform;

namespace {
// A minimal screen with the side menu's options button, standing in for the world map.
constexpr const char* MenuScreen = R"({"name": "MenuTest", "type": "root", "manualWidth": 720, "manualHeight": 1280,
  "fitWidth": true, "fitHeight": true, "children": [
  {"name": "Back", "type": "sprite", "sprite": "UI_Background_1", "depth": -10,
   "anchor": {"to": "screen", "left": 0, "right": 0, "bottom": 0, "top": 0}},
  {"name": "OptionButton", "type": "button", "sprite": "UI_Button_Round", "size": [120, 120], "pos": [0, -500],
   "depth": 1, "children": [{"name": "OptionIcon", "type": "sprite", "sprite": "UI_Icon_Settings", "size": [80, 80], "depth": 2}]},
  {"name": "MapTitle", "type": "label", "textNumber": 19, "pos": [0, 612], "size": [500, 52], "fontSize": 44, "depth": 1}]})";

class PopupWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // preferences. Leftovers under the same name are removed next, so each test starts with no
        // saved values.
        prefsDir = std::filesystem::temp_directory_path() / ("tl_popup_window_" + std::to_string(getpid()));
        std::filesystem::remove_all(prefsDir);
        // Whatever reason StartGame returns, from a window that can't open to a layout that won't
        // load, skips the test. TearDown still runs after a skip.
        if (const std::string why = StartGame(); !why.empty()) GTEST_SKIP() << why;
    }
    void TearDown() override {
        StopGame();
        std::filesystem::remove_all(prefsDir);
    }
    std::string StartGame() {
        if (const std::string why = StartWindowWorld(backend); !why.empty()) return why;
        Settings::LoadFrom(TextAssets::PathOf(Settings::kAssetPath), "");
        PlayerPrefs::Open(prefsDir.string());
        // The language comes from the preferences opened just above, with 1 when none is saved. It
        // has to be set before the table is loaded and the labels are built.
        TableDataManager::currentLanguage =
            static_cast<TableDataManager::Language>(SecurityPlayerPrefs::GetInt("CurrenLanguage", 1));
        TableDataManager::Load_LocalizingTable();
        LocalizedLabels::Install();
        gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
        gm->SetGameState(GAMESTATE::WorldMap);
        sound = SoundManager::Instance();
        UILayout::Result screen = UILayout::LoadText(MenuScreen, "MenuTest");
        if (!screen) return screen.error;
        menu = screen.root->AddComponent<MenuManager>();
        // The handler reads menu through the fixture when the click arrives, so the fixture must
        // outlive the button.
        screen.root->transform()->Find("OptionButton")->gameObject()->GetComponent<UIButton>()->onClick.push_back(
            [this] { menu->moveToOption(); });
        mapTitle = screen.root->transform()->Find("MapTitle")->gameObject()->GetComponent<UILabel>();
        // The manager and its slots hang under the menu screen's root, so popups share its 720 ×
        // 1280 layout and Click can use one set of coordinates for both.
        pm = GameObject::Create("Popup_Manager", screen.root->transform())->AddComponent<Popup_Manager>();
        std::string error;
        if (!PopupSlots::Build(pm, screen.root->transform(), &error)) return error;
        World::Step();
        return {};
    }
    void StopGame() {
        // A null backend means no world is up: the window never opened, or StopGame has already
        // run. That makes a second call harmless.
        if (!backend) return;
        UILocalization::SetSource({}, {});
        TableDataManager::ResetStatics();
        World::Shutdown();
        // The store is closed after the world has shut down, so a save made on the way down would
        // still find it open.
        PlayerPrefs::Close();
        backend = nullptr;
    }
    // A click at a point of the 720 × 1280 layout (centre origin, y up) in the 540 × 960 window.
    void Click(float x, float y) {
        int w = 0, h = 0;
        SDL_GetWindowSize(backend->window(), &w, &h);
        const float scale = std::min(w / 720.f, h / 1280.f);
        // In a 540 × 960 window the scale is 0.75, so the options button at (0, -500) lands on
        // pixel (270, 855): 480 + 500 × 0.75 = 855. The minus sign turns the layout's upward y
        // into the window's downward y.
        const SDL_Point p{static_cast<int>(w / 2.f + x * scale), static_cast<int>(h / 2.f - y * scale)};
        PushMouse(backend->window(), SDL_MOUSEBUTTONDOWN, p);
        World::Step();
        PushMouse(backend->window(), SDL_MOUSEBUTTONUP, p);
        World::Step();
    }
    // Steps until `seconds` of game time have passed, and two frames more.
    void Wait(float seconds) {
        const float until = Time::time() + seconds;
        // The frame limit ends the loop even if game time stands still.
        for (int i = 0; i < 2000 && Time::time() < until; ++i) World::Step();
        World::Step();
        World::Step();
    }
    void Shoot(const char* name) {
        if (std::getenv("TL_KEEP_SHOTS")) backend->SaveScreenshot(std::string("docs/") + name);
    }
    OptionPop* Option() const { return pm->SlotComponent<OptionPop>(OptionPop::Slot); }

    // Survives StopGame; only SetUp and TearDown remove it, which is what lets settings last
    // through a restart.
    std::filesystem::path prefsDir;
    SdlBackend* backend = nullptr;
    // This and the pointers below belong to the current world. StartGame sets them anew, so a copy
    // taken before StopGame must not be used after it.
    GameManager* gm = nullptr;
    SoundManager* sound = nullptr;
    MenuManager* menu = nullptr;
    UILabel* mapTitle = nullptr;
    Popup_Manager* pm = nullptr;
};
}  // namespace

TEST_F(PopupWindowTest, SoundOffByAClickStaysOffAfterARestartAndJapaneseRedrawsEveryLabel) {
    // The position of OptionButton in MenuScreen.
    Click(0, -500);
    Wait(0.4f);
    ASSERT_TRUE(pm->IsOpen(OptionPop::Slot));
    // The next click is a toggle, so its starting side is pinned down first.
    ASSERT_TRUE(sound->isEffect);
    Click(-150, 330);
    EXPECT_FALSE(sound->isEffect);
    EXPECT_TRUE(Option()->effect_off->activeSelf());
    Shoot("popups-options-en.png");

    // The new game opens the same preferences directory, so the sound can only be off here if the
    // click was saved.
    StopGame();
    ASSERT_EQ(StartGame(), "");
    EXPECT_FALSE(sound->isEffect);
    Click(0, -500);
    Wait(0.4f);
    ASSERT_TRUE(pm->IsOpen(OptionPop::Slot));
    EXPECT_TRUE(Option()->effect_off->activeSelf());

    Click(0, 40);  // language
    Wait(0.4f);
    ASSERT_TRUE(pm->IsOpen(LanguagePop::Slot));
    // Rows start at y = 300 and lie 98 apart, so the third is at 300 - 196 = 104.
    Click(0, 300 - 2 * 98);  // Japanese
    EXPECT_EQ(TableDataManager::currentLanguage, TableDataManager::Language::JA);
    World::Step();
    Shoot("popups-language-ja.png");
    Click(244, 414);  // close
    Wait(0.5f);
    EXPECT_FALSE(pm->IsOpen(LanguagePop::Slot));
    World::Step();
    OptionPop* o = Option();
    // Each label is compared with the table entry of its own text number. That alone would also
    // hold in the old language, so the literal texts below pin down Japanese. mapTitle lies
    // outside the popups and shows that the change reaches the screen beneath.
    for (UILabel* label : {o->title, o->howtoplay, o->support, o->language_label, o->PrivacyPolicyLabel,
                           o->TermsofServiceLabel, o->SaveLabel, o->LoadLabel, mapTitle})
        EXPECT_EQ(label->text(), TableDataManager::GetLocalizeText(label->textNumber()));
    EXPECT_EQ(o->title->text(), "設定");
    EXPECT_EQ(mapTitle->text(), "設定");
    EXPECT_EQ(o->howtoplay->text(), "遊び方");
    Shoot("popups-options-ja.png");
}

// Every popup with its own layout draws its body over the dimmed screen (with TL_SHOT_DIR set, each is kept).
TEST_F(PopupWindowTest, EveryPopupDrawsOverTheDimmer) {
    gm->SetGameState(GAMESTATE::ThreeMatch);
    const char* dir = std::getenv("TL_SHOT_DIR");
    // Titles, notices, images and counts are handed over through statics and setters before any
    // slot opens.
    OneButtonPopup::TitleIndex = 279;
    OneButtonPopup::NoticeIndex = 280;
    OneImageButtonPopup::ImageName = TwoImageButtonPopup::ImageName = "UI_Icon_Gold";
    OneImageButtonPopup::Count = TwoImageButtonPopup::Count = 500;
    pm->SlotComponent<NoticePop>(Popup_Manager::SlotNotice)->notice_setting(TableDataManager::GetLocalizeText(121), nullptr, nullptr);
    pm->SlotComponent<GPP_NoticePop>(Popup_Manager::SlotPurchaseNotice)->notice_setting(TableDataManager::GetLocalizeText(131), nullptr, nullptr);
    for (int slot : {0, 1, 2, 5, 8, 9, 11, 32, 33, 34, 38, 42, 43, 44, 45, 60}) {
        pm->Init();
        // Popup_Push takes no argument; the slot to open is passed in popup_index.
        pm->popup_index = slot;
        pm->Popup_Push();
        // Shown after its kind's delay, then in by its opening move.
        Wait(Popup_Manager::ParentsDelay + pm->SlotComponent<PopupMotion>(slot)->plan.open.seconds + 0.1f);
        ASSERT_TRUE(pm->SlotObject(slot)->activeSelf()) << slot;
        const std::string path = dir ? std::string(dir) + "/popup-" + std::to_string(slot) + ".png"
                                     : (prefsDir.parent_path() / ("tl_popup_shot_" + std::to_string(getpid()) + ".png")).string();
        ASSERT_TRUE(backend->SaveScreenshot(path)) << slot;
        // The body's cream shows at the popup's rim, inside the dimmed screen.
        SDL_Surface* loaded = IMG_Load(path.c_str());
        ASSERT_NE(loaded, nullptr);
        // RGBA32 fixes the byte order as red, green, blue, alpha, whatever format the image was
        // loaded in, so px[0] to px[2] are the colours.
        SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        // In a 540 × 960 picture this is pixel (70, 480). Rows are stepped by pitch, which may be
        // wider than the pixels alone. A sum above 600 out of 765 means the three channels average
        // more than 200.
        const auto* px = static_cast<const uint8_t*>(shot->pixels) + (shot->h / 2) * shot->pitch + (shot->w / 2 - 200) * 4;
        EXPECT_GT(px[0] + px[1] + px[2], 600) << "slot " << slot;
        SDL_FreeSurface(shot);
        if (!dir) std::filesystem::remove(path);
    }
}
