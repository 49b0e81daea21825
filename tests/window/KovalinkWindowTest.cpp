/*
 * Drives the game in a real window with synthetic mouse clicks through two launches of the
 * "Threematch" scene. One waits on the cross-promotion panel until its start button is clicked;
 * the other logs in to a reward point service run by the test and earns points from an advert. The
 * preferences that set up each launch are written before the scene is loaded. After that both
 * tests step the world until a condition holds, within a frame limit, and check the resulting
 * state. In the second, a settings override points the game at the service's ports, and TearDown
 * takes it away again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "GameStartWindow.h"
#include "WindowTestSupport.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/table/TableDataManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/object/Transform.h"
#include "platform/render/Camera.h"
#include "platform/sdk/AdvertScreen.h"
#include "platform/sdk/Device.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/Settings.h"
#include "platform/store/TextAssets.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "reward_point_server/RewardPointService.h"
#include "services/crosspromo/Quorvane.h"
#include "services/kovalink/Kovalink_Icon.h"
#include "services/kovalink/Kovalink_Manager.h"
#include "ui/GameManager.h"
#include "ui/kovalink/Kovalink_Popup.h"
#include "ui/popups/Popup_Manager.h"

using namespace platform;

namespace {

class KovalinkWindow : public GameStartWindow {
protected:
    // The service outlives the base teardown, and the settings are then reloaded without the
    // override file, so the ports of a stopped service don't carry over into a later test.
    void TearDown() override {
        GameStartWindow::TearDown();
        service.reset();
        Settings::LoadFrom(TextAssets::PathOf(Settings::kAssetPath), "");
        if (!overridePath.empty()) std::filesystem::remove(overridePath);
    }
    void Shot(const char* name) {
        EXPECT_TRUE(backend->SaveScreenshot((std::filesystem::path(TL_BINARY_DIR) / name).string()));
    }
    // A widget's pixel through the camera of the interface root above it.
    static SDL_Point WidgetPixel(GameObject* o) {
        const Camera* eye = nullptr;
        // The walk starts at the object itself and stops at the nearest camera. A widget with none
        // above it is projected by UICamera, so that case needs a live GameManager.
        for (Transform* t = o->transform(); t && !eye; t = t->parent()) eye = t->gameObject()->GetComponent<Camera>();
        if (!eye) eye = GameManager::Instance()->UICamera.Get();
        const Vector2 s = eye->WorldToScreen(o->transform()->position());
        return {static_cast<int>(s.x), static_cast<int>(s.y)};
    }
    // Press and release are both queued before the single step. A failed assertion leaves only
    // this helper; the calling test goes on with the failure recorded.
    void Click(GameObject* o) {
        ASSERT_NE(o, nullptr);
        const SDL_Point p = WidgetPixel(o);
        PushMouse(backend->window(), SDL_MOUSEBUTTONDOWN, p);
        PushMouse(backend->window(), SDL_MOUSEBUTTONUP, p);
        ASSERT_TRUE(World::Step());
    }
    // The condition is never met, so the frame limit alone ends the stepping and the result is of
    // no interest.
    void Steps(int n) { StepUntil([] { return false; }, n); }
    // A later launch of a player who has been on the map.
    static void ReturningPlayer() {
        SecurityPlayerPrefs::SetBool("GamePalyFirst", false);
        SecurityPlayerPrefs::SetInt("CurrentStage", 4);
        SecurityPlayerPrefs::SetString("BestStartData", "3213");
        // The second test deletes this key again after calling ReturningPlayer, and its launch
        // then reaches isInit without a click on the panel.
        PlayerPrefs::SetInt(Quorvane::Quorvane::FirstLaunchKey, 0);
    }

    std::unique_ptr<RewardPointService> service;
    std::string overridePath;
};

TEST_F(KovalinkWindow, ASecondLaunchOpensOnTheCrossPromotionPanelAndStartGoesOn) {
    ReturningPlayer();
    SecurityPlayerPrefs::SetInt("CurrenLanguage", static_cast<int>(TableDataManager::Language::EN));
    ASSERT_TRUE(SceneManager::LoadScene("Threematch"));
    GameManager* gm = nullptr;
    // Both the manager and its panel may still be null in the first frames, so gm is fetched anew
    // on each check and the tests run in this order.
    ASSERT_TRUE(StepUntil([&] { return (gm = GameManager::Instance()) && gm->qvUI && gm->qvUI->ParentObject->activeSelf(); }, 600));
    // Thirty further frames give the loading time to run on, so that isInit still being false
    // shows it is held back.
    Steps(30);
    EXPECT_FALSE(gm->isInit) << "the loading waits for the player";
    ASSERT_EQ(gm->qvUI->selected_games.size(), static_cast<size_t>(Quorvane::Quorvane::TileCount));
    Shot("cross-promotion.png");
    Click(gm->qvUI->start->gameObject());
    ASSERT_TRUE(StepUntil([&] { return gm->isInit; }, 3000));
    EXPECT_FALSE(gm->qvUI->ParentObject->activeSelf());
}

TEST_F(KovalinkWindow, OnAKoreanDeviceTheRewardPointPopupShowsTheAccountAndAnAdvertEarnsPoints) {
    RewardPointService::Options o;
    o.signKey = Settings::GetString("rewardPoints.testServer.signKey");
    o.cSN = Settings::GetLong("rewardPoints.testServer.cSN");
    o.gSN = Settings::GetLong("rewardPoints.testServer.gSN");
    o.lifetimeSeconds = 120;
    service = std::make_unique<RewardPointService>(o);
    ASSERT_TRUE(service->Start());
    overridePath = (std::filesystem::path(TL_BINARY_DIR) / "kovalink-window-settings.json").string();
    nlohmann::json over;
    // The ports are read from the running service, so the override can be written only after
    // Start, and it must be loaded before the scene.
    over["rewardPoints"]["ports"] = {{"account", service->AccountPort()}, {"dailyLogin", service->DailyLoginPort()}};
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before LoadFrom reads it.
    std::ofstream(overridePath) << over.dump();
    Settings::LoadFrom(TextAssets::PathOf(Settings::kAssetPath), overridePath);

    ReturningPlayer();
    PlayerPrefs::DeleteKey(Quorvane::Quorvane::FirstLaunchKey);
    Device::SetLanguage("ko");
    Device::SetCultureName("ko-KR");
    SecurityPlayerPrefs::SetInt("CurrenLanguage", static_cast<int>(TableDataManager::Language::KO));
    ASSERT_TRUE(SceneManager::LoadScene("Threematch"));
    ASSERT_TRUE(StepUntil([] { return GameManager::Instance() && GameManager::Instance()->isInit; }, 3000));
    GameManager::Instance()->SetGameState(GAMESTATE::WorldMap);
    Kovalink_Manager* client = Kovalink_Manager::Instance();
    ASSERT_NE(client, nullptr);
    // The login has its own wait because isInit doesn't cover it.
    ASSERT_TRUE(StepUntil([&] { return client->_isLogin; }, 1200));
    Steps(20);
    ASSERT_NE(client->_WorldMap_Icon, nullptr);
    EXPECT_TRUE(client->_WorldMap_Icon->_ActiveButton->activeInHierarchy());
    EXPECT_TRUE(client->_WorldMap_Icon->_ActiveMaker->activeSelf()) << "the daily login went through";

    Click(client->_WorldMap_Icon->_ActiveButton);
    Popup_Manager* popups = Popup_Manager::INSTANCE;
    ASSERT_TRUE(StepUntil([&] { return popups->SlotObject(Kovalink_Popup::Slot)->activeSelf(); }, 300));
    Steps(40);
    auto* popup = popups->SlotComponent<Kovalink_Popup>(Kovalink_Popup::Slot);
    // The test never sets accountSN, so this is the default of the service's options.
    EXPECT_EQ(popup->_User_SN->text(), std::to_string(o.accountSN));
    EXPECT_EQ(popup->_Daily_KL_Point_Label->text(), "0/100 KL");

    // An advert watched from the popup posts three points; the notice flies in and the counters grow.
    Click(Scene::Current().Find("AdButton"));
    ASSERT_TRUE(StepUntil([&] { return popup->_Total_KL_Point == Kovalink_Popup::AdvertPoints; }, 1200));
    // The advert stays on screen, over the popup, until the player closes it.
    AdvertScreen* advert = AdvertScreen::Current();
    ASSERT_NE(advert, nullptr);
    Transform* close = advert->transform()->Find("AdvertPanel/CloseButton");
    ASSERT_NE(close, nullptr);
    Click(close->gameObject());
    ASSERT_TRUE(StepUntil([] { return AdvertScreen::Current() == nullptr; }, 120));
    Steps(10);
    EXPECT_EQ(popup->_Daily_KL_Show_AD_Count_Label->text(), "[ 1 / 5 ]");
    EXPECT_EQ(popup->_Daily_KL_Point_Label->text(), "3/100 KL");
    // The service's own tally is compared too, so a counter that grew only in the popup would not
    // pass.
    EXPECT_EQ(service->GrantedToday(), Kovalink_Popup::AdvertPoints);
    Shot("reward-points-popup.png");
}

}  // namespace
