/*
 * Starts the match scene from a saved game, signs in to the games service, then opens the popup
 * and the achievement list, taking a picture of each. The saved values go in before the scene
 * loads, and each later step waits in frames for the one before it. The pictures are only written,
 * not compared; the checks are on the live objects.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GameStartWindow.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "core/table/TableDataManager.h"
#include "platform/object/SceneManager.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/sdk/GamesService.h"
#include "platform/store/PlayerPrefs.h"
#include "services/crosspromo/Quorvane.h"
#include "services/gameservice/GPGS_Manager.h"
#include "ui/GameManager.h"
#include "ui/gameservice/Game_Center.h"
#include "ui/gameservice/GamesServiceList.h"
#include "ui/popups/Popup_Manager.h"

using namespace platform;

namespace {

class GamesServiceWindow : public GameStartWindow {
protected:
    // Also runs when SetUp skipped. The world goes down first, then the service state, which is
    // static and would otherwise reach the next test.
    void TearDown() override {
        GameStartWindow::TearDown();
        GPGS_Manager::Reset();
        GamesService::Reset();
    }
    void Shot(const char* name) {
        EXPECT_TRUE(backend->SaveScreenshot((std::filesystem::path(TL_BINARY_DIR) / name).string()));
    }
    // The condition never holds, so n frames run, fewer if the world stops.
    void Steps(int n) { StepUntil([] { return false; }, n); }
};

}  // namespace

TEST_F(GamesServiceWindow, ThePopupAndTheAchievementList) {
    SecurityPlayerPrefs::SetBool("GamePalyFirst", false);
    SecurityPlayerPrefs::SetInt("CurrentStage", 4);
    // One digit of stars a stage: 3, 2, 1 and 3 for stages 1 to 4.
    SecurityPlayerPrefs::SetString("BestStartData", "3213");
    SecurityPlayerPrefs::SetInt("CurrenLanguage", static_cast<int>(TableDataManager::Language::EN));
    PlayerPrefs::DeleteKey(Quorvane::Quorvane::FirstLaunchKey);
    ASSERT_TRUE(SceneManager::LoadScene("Threematch"));
    ASSERT_TRUE(StepUntil([] { return GameManager::Instance() && GameManager::Instance()->isInit; }, 3000));
    GameManager::Instance()->SetGameState(GAMESTATE::WorldMap);
    bool signedIn = false;
    GPGS_Manager::LoginGPGS([&](bool ok, const std::string&) { signedIn = ok; });
    // A refused sign-in leaves the flag false, so the wait runs out after 300 frames and fails
    // here.
    ASSERT_TRUE(StepUntil([&] { return signedIn; }, 300));
    Steps(30);
    Popup_Manager::PushSlot(Game_Center::Slot);
    Steps(40);
    Game_Center* popup = Game_Center::Find();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->Sign_in->activeSelf());
    Shot("games-service-popup.png");

    GPGS_Manager::ReportProgress("tl_ach_stage_1", 100);
    GPGS_Manager::ReportProgress("tl_ach_star_1", 40);
    GPGS_Manager::ReportProgress("tl_ach_combo_1", 100);
    popup->GotoAhievement();
    Steps(20);
    ASSERT_NE(GamesServiceList::Current(), nullptr);
    EXPECT_TRUE(GamesServiceList::Current()->activeInHierarchy());
    Shot("games-service-achievements.png");
}
