/*
 * Takes the game through its start-up scenes in a real window and saves screenshots to the build
 * folder. One test loads the movie scene and then only waits while the game moves on to the logo
 * and title, before asking for the world map itself. The other puts a broken store file in place
 * before loading a scene and waits for the notice popup. The assertions cover scene names, states
 * and successful saves; the pictures are not compared with anything.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "GameStartWindow.h"
#include "WindowTestSupport.h"
#include "XServer.h"
#include "app/Scenes.h"
#include "platform/object/SceneManager.h"
#include "platform/object/Templates.h"
#include "platform/object/World.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/sdk/Device.h"
#include "platform/store/PlayerPrefs.h"
#include "ui/GameManager.h"
#include "ui/flow/UI_Main.h"
#include "ui/popups/Popup_Manager.h"

using namespace platform;

namespace {

class StartUpWindow : public GameStartWindow {
protected:
    // A failed save is recorded with EXPECT, so the test carries on to its later screens.
    std::string Shot(const char* name) {
        const std::string path = (std::filesystem::path(TL_BINARY_DIR) / name).string();
        EXPECT_TRUE(backend->SaveScreenshot(path));
        return path;
    }
};

// The opening movie, the logo, the title while it loads, and the world map, each drawn in the window.
TEST_F(StartUpWindow, TheMovieLogoTitleAndWorldMapAreDrawn) {
    ASSERT_TRUE(SceneManager::LoadScene("movie"));
    auto start = std::chrono::steady_clock::now();
    // Waits by the steady clock, not by a count of frames; the name check below then proves the
    // movie is still showing after 1.5 s.
    ASSERT_TRUE(StepUntil([&] { return std::chrono::steady_clock::now() - start > std::chrono::milliseconds(1500); },
                          2000));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "movie");
    Shot("startup_movie.png");
    ASSERT_TRUE(StepUntil([] { return SceneManager::ActiveSceneName() == "logo"; }, 2000));
    start = std::chrono::steady_clock::now();
    ASSERT_TRUE(StepUntil([&] { return std::chrono::steady_clock::now() - start > std::chrono::milliseconds(500); },
                          2000));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "logo");
    Shot("startup_logo.png");
    // The null test comes first because the condition is also evaluated before UI_Main exists.
    ASSERT_TRUE(StepUntil([] { return UI_Main::Instance() && UI_Main::Instance()->m_Process >= 1; }, 2000));
    Shot("startup_title.png");
    ASSERT_TRUE(StepUntil([] { return GameManager::Instance() && GameManager::Instance()->isInit; }, 2000));
    GameManager::Instance()->SetGameState(GAMESTATE::WorldMap);
    ASSERT_TRUE(World::Step());
    ASSERT_TRUE(World::Step());
    Shot("startup_worldmap.png");
}

// Stored data found damaged at start: the notice tells the player over the first screen.
TEST_F(StartUpWindow, TheNoticeOfDamagedStoredDataIsDrawn) {
    const std::filesystem::path folder = std::filesystem::path(TL_BINARY_DIR) / "startup-window-store";
    // A failed ASSERT returns before the cleanup at the end, so leftovers of an earlier run are
    // removed here.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the text is on disk before Open
    // is called.
    std::ofstream(folder / PlayerPrefs::kFileName) << "tessaloom-prefs 1\nsome\tvalue\n";  // no trailer
    PlayerPrefs::Open(folder.string());
    ASSERT_TRUE(SceneManager::LoadScene("Threematch"));
    ASSERT_TRUE(StepUntil([] { return GameManager::Instance() && GameManager::Instance()->isInit; }, 2000));
    ASSERT_TRUE(StepUntil([] { return Popup_Manager::INSTANCE->IsOpen(Popup_Manager::SlotNotice); }, 10));
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(StepUntil([&] { return std::chrono::steady_clock::now() - start > std::chrono::milliseconds(800); },
                          2000));
    Shot("startup_store_notice.png");
    PlayerPrefs::Close();
    std::filesystem::remove_all(folder);
}

}  // namespace
