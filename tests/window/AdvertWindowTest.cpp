#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "WindowStagePlay.h"
#include "WindowTestSupport.h"
#include "app/Scenes.h"
#include "core/display/LocalizedLabels.h"
#include "core/save/GameData.h"
#include "core/table/TableDataManager.h"
#include "economy/ads/AdManager.h"
#include "economy/ads/AdMob_Manager.h"
#include "economy/ads/NativeAD.h"
#include "engine/MatchManager.h"
#include "platform/audio/Audio.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/SceneManager.h"
#include "platform/object/Templates.h"
#include "platform/render/Camera.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/AdvertScreen.h"
#include "platform/sdk/MobileAds.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/Settings.h"
#include "platform/store/TextAssets.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "ui/GameManager.h"
#include "ui/StageItemManager.h"
#include "ui/TutorialManager.h"
#include "ui/popups/GameContinuePop.h"
#include "ui/popups/PopupSlots.h"
#include "ui/popups/Popup_Manager.h"
#include "ui/result/GameResultPop.h"

using namespace platform;

namespace {

using namespace WindowStagePlay;

constexpr const char* PopupRoot = R"({"name": "PopupRoot", "type": "root", "manualWidth": 720, "manualHeight": 1280,
 "fitWidth": true, "fitHeight": true, "cameraDepth": 20})";
// Long enough that the countdown is still running a few frames after the advert opens (a window frame lasts
// at most 0.1 s of game time).
constexpr float WatchSeconds = 3;

// Stage 1 in a real window with the game's own advert providers and the popups built from their layouts; the
// adverts are clicked with the mouse as a player would. With TL_KEEP_SHOTS set the pictures are kept in docs/.
class AdvertWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (const std::string why = StartWindowWorld(backend); !why.empty()) GTEST_SKIP() << why;
        Settings::LoadFrom(TextAssets::PathOf(Settings::kAssetPath), "");
        PlayerPrefs::Open(prefsDir.string());
        PlayerPrefs::DeleteAll();
        TableDataManager::LocalTextSetting("en");
        AdMediation::Reset();
        MobileAds::Reset();
        AdMediation::Configure({.loadSeconds = 0.3f, .watchSeconds = WatchSeconds, .closableSeconds = 1});
        RegisterScenes(1);
        ASSERT_TRUE(SceneManager::LoadScene("Threematch"));
        LocalizedLabels::Install();
        const UILayout::Result root = UILayout::LoadText(PopupRoot, "PopupRoot");
        ASSERT_TRUE(root) << root.error;
        std::string error;
        ASSERT_TRUE(PopupSlots::Build(Popup_Manager::INSTANCE, root.root->transform(), &error)) << error;
        if (!StageItemManager::Instance) GameObject::Create("StageItemManager")->AddComponent<StageItemManager>();
        World::Step();
        for (int i = 0; i < 600 && Driver().m_MatchState != MatchState::Playing; ++i) ASSERT_TRUE(World::Step());
        if (TutorialManager* tutorial = TutorialManager::Instance; tutorial && tutorial->IsPlay) tutorial->OnClick_Skip();
        // From here on the popups and the adverts, not the stage player, answer the clicks.
        Scene::Current().Find("StagePlayer")->SetActive(false);
        if (GameObject* status = Scene::Current().Find("StageStatus")) status->SetActive(false);
        ASSERT_TRUE(Until([] { return AdManager::Instance && AdManager::Instance->IsAdReady(); }, 300));
    }
    void TearDown() override {
        if (backend) World::Shutdown();
        Templates::Clear();
        Popup_Manager::services = {};
        AdMediation::Reset();
        MobileAds::Reset();
        PlayerPrefs::Close();
        std::filesystem::remove_all(prefsDir);
    }
    static Popup_Manager& Popups() { return *Popup_Manager::INSTANCE; }
    // Steps frames in real time until `pred` holds.
    template <class Pred>
    static bool Until(Pred pred, int maxFrames) {
        for (int i = 0; i < maxFrames && !pred(); ++i) {
            if (!World::Step()) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return pred();
    }
    static SDL_Point WidgetPixel(GameObject* o) {
        const Camera* eye = nullptr;
        for (Transform* t = o->transform(); t && !eye; t = t->parent()) eye = t->gameObject()->GetComponent<Camera>();
        if (!eye) eye = GameManager::Instance()->UICamera.Get();
        return Pixel(eye->WorldToScreen(o->transform()->position()));
    }
    void Click(GameObject* o) {
        ASSERT_NE(o, nullptr);
        const SDL_Point p = WidgetPixel(o);
        PushMouse(backend->window(), SDL_MOUSEBUTTONDOWN, p);
        ASSERT_TRUE(World::Step());
        PushMouse(backend->window(), SDL_MOUSEBUTTONUP, p);
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(World::Step());
    }
    static GameObject* AdvertChild(const char* name) {
        AdvertScreen* screen = AdvertScreen::Current();
        Transform* t = screen ? screen->transform()->Find(std::string("AdvertPanel/") + name) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    // The continue offer of a later stage after its first fail: the advert button is offered.
    GameContinuePop* OfferContinue() {
        Driver().m_StageIndex = 25;
        auto* offer = Popups().SlotComponent<GameContinuePop>(GameContinuePop::Slot);
        offer->failCnt = 1;
        offer->continueType = 1;
        Popups().popup_index = GameContinuePop::Slot;
        Popups().Popup_Push();
        for (int i = 0; i < 30; ++i) World::Step();
        return offer;
    }
    SdlBackend* backend = nullptr;
    const std::filesystem::path prefsDir =
        std::filesystem::temp_directory_path() / ("tl-advert-window-" + std::to_string(::getpid()));
};

// The continue popup's advert button opens the advert over everything; watched to its end and closed, it grants
// the continue (more moves, the popup gone); the game's sound is paused while it shows.
TEST_F(AdvertWindow, ARewardedAdvertWatchedToItsEndGrantsTheContinue) {
    GameContinuePop* offer = OfferContinue();
    ASSERT_TRUE(offer->continueAds->activeInHierarchy());
    const int moves = Driver().m_CSD->limit_Move;
    Click(offer->continueAds);
    ASSERT_TRUE(Until([] { return AdvertScreen::Current() != nullptr; }, 30));
    EXPECT_TRUE(Audio::IsPaused());
    Until([] { return false; }, 3);
    auto* countdown = AdvertChild("Countdown")->GetComponent<UILabel>();
    EXPECT_TRUE(countdown->text().starts_with("Reward in ")) << countdown->text();
    Shoot(backend, "advert-rewarded.png");
    ASSERT_TRUE(Until([] { return AdvertScreen::Current()->SecondsLeft() <= 0; }, 1000));
    EXPECT_EQ(countdown->text(), "Reward granted");
    Click(AdvertChild("CloseButton"));
    ASSERT_TRUE(Until([] { return !Popups().IsOpen(GameContinuePop::Slot); }, 120));
    EXPECT_EQ(AdvertScreen::Current(), nullptr);
    EXPECT_FALSE(Audio::IsPaused());
    EXPECT_EQ(Driver().m_CSD->limit_Move, moves + 5) << "the continue's moves";
    EXPECT_FALSE(GameManager::Instance()->gamecontinuefree);
}

// Closed before its countdown ends, the advert grants nothing: the offer stays open with gold and giving up.
TEST_F(AdvertWindow, ARewardedAdvertClosedEarlyGrantsNothing) {
    GameContinuePop* offer = OfferContinue();
    const int moves = Driver().m_CSD->limit_Move;
    const int gold = GameManager::Instance()->m_GameData->MyGold;
    Click(offer->continueAds);
    ASSERT_TRUE(Until([] { return AdvertScreen::Current() != nullptr; }, 30));
    Click(AdvertChild("CloseButton"));
    EXPECT_EQ(AdvertScreen::Current(), nullptr);
    Until([] { return false; }, 30);
    EXPECT_TRUE(Popups().IsOpen(GameContinuePop::Slot));
    EXPECT_EQ(Driver().m_CSD->limit_Move, moves);
    EXPECT_EQ(GameManager::Instance()->m_GameData->MyGold, gold);
    EXPECT_FALSE(GameManager::Instance()->gamecontinuefree);
    EXPECT_FALSE(Audio::IsPaused());
}

// The cleared stage's result carries the native advert under it; a click on it reaches the advert.
TEST_F(AdvertWindow, TheResultShowsTheNativeAdvert) {
    ASSERT_TRUE(Until([] { return AdMob_Manager::Instance && AdMob_Manager::Instance->_OnLoadedResultPanel; }, 600));
    ASSERT_TRUE(StepUntilIdle(600));
    for (int n = 0; n < 30 && !Ended(); ++n) {
        const auto d = ChooseSwap();
        ASSERT_TRUE(d);
        Drag(backend->window(), *d);
        ASSERT_TRUE(StepUntilIdle(1200));
    }
    ASSERT_TRUE(Until([] { return Popups().IsOpen(GameResultPop::Slot); }, 3000));
    GameResultPop* result = Popups().SlotComponent<GameResultPop>(GameResultPop::Slot);
    ASSERT_TRUE(Until([result] { return result->resultskipchk; }, 3000));
    Until([] { return false; }, 70);
    NativeAD* native = result->_NativeAD;
    ASSERT_NE(native, nullptr);
    ASSERT_TRUE(native->_ClickCallbackObj->activeInHierarchy());
    EXPECT_FALSE(result->bgObject->activeSelf());
    EXPECT_FALSE(native->_HeadLine_Label->text().empty());
    Shoot(backend, "advert-native-result.png");
    Click(native->_ClickCallbackObj);
    const std::string click = "Click " + AdMob_Manager::Instance->nativeResult;
    const auto& calls = MobileAds::Calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), click), 1);
}

}  // namespace
