/*
 * Plays stage one in a real window and checks two boosters armed from the keyboard. Key and Click
 * only queue SDL events; World::Step takes them in, so a step has to follow an input before its
 * effect can be checked. The hammer runs first and the board must come back to idle before the
 * thunder is armed. Each strike is judged by the screen's use counter, and the hammer also by the
 * score and the remaining item count.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "WindowStagePlay.h"
#include "WindowTestSupport.h"
#include "app/Scenes.h"
#include "board/Board.h"
#include "board/items/Item.h"
#include "core/save/GameData.h"
#include "engine/MatchManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/SceneManager.h"
#include "platform/object/Templates.h"
#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "platform/store/PlayerPrefs.h"
#include "ui/GameManager.h"
#include "ui/StagePlayer.h"
#include "ui/UI_ThreeMatch.h"

using namespace platform;

namespace {

using namespace WindowStagePlay;

// The stage scene in a real window: the number keys arm a booster for the next clicked cell.
class BoosterKeys : public StageOneWindow {
protected:
    void Key(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = SDL_GetWindowID(backend->window());
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }
    void Click(SDL_Point p) {
        PushMouse(backend->window(), SDL_MOUSEBUTTONDOWN, p);
        PushMouse(backend->window(), SDL_MOUSEBUTTONUP, p);
    }
};

TEST_F(BoosterKeys, HammerAndColourThunderStrikeTheClickedCell) {
    World::Step();
    Click({270, 480});  // the goals
    ASSERT_TRUE(World::Step());
    ASSERT_TRUE(StepUntilIdle(600));
    UI_ThreeMatch& screen = *UI_ThreeMatch::Instance;

    Key(SDLK_1);
    ASSERT_TRUE(World::Step());
    EXPECT_EQ(screen.SelectedBooster, UI_ThreeMatch::BoosterHammer);
    EXPECT_EQ(Driver().m_TouchState, TouchState::CashItemUse);
    // Read after arming but before the click, so the later comparison covers only what the strike
    // itself scored.
    const int scoreBefore = Driver().GameScore;
    Click(CellPixel(4, 4));
    ASSERT_TRUE(World::Step());
    EXPECT_EQ(Driver().m_TouchState, TouchState::Switching);
    // The swing gets its own frames before the idle wait begins.
    for (int i = 0; i < 60; ++i) ASSERT_TRUE(World::Step());  // the hammer's swing
    ASSERT_TRUE(StepUntilIdle(600));
    EXPECT_EQ(screen.CashUseCnt[UI_ThreeMatch::BoosterHammer], 1);
    EXPECT_GT(Driver().GameScore, scoreBefore) << "the hammer burst the piece";
    EXPECT_EQ(GameManager::Instance()->m_GameData->MyItemCnt[UI_ThreeMatch::BoosterHammer], 0)
        << "the one handed over for the try was used";

    Key(SDLK_3);
    ASSERT_TRUE(World::Step());
    Click(CellPixel(2, 6));
    for (int i = 0; i < 75; ++i) ASSERT_TRUE(World::Step());  // the thunder's scan is under way
    // The use is already counted while the effect is still running, before the board is idle
    // again.
    EXPECT_EQ(screen.CashUseCnt[UI_ThreeMatch::BoosterColorThunder], 1);
    // With TL_SCREENSHOT_DIR set the picture stays there; without it the file goes to the temp
    // folder and is removed once saving has succeeded.
    const char* keep = std::getenv("TL_SCREENSHOT_DIR");
    const std::string dir = keep ? keep : std::filesystem::temp_directory_path().string();
    const std::string path = dir + "/booster_thunder.png";
    ASSERT_TRUE(backend->SaveScreenshot(path));
    if (!keep) std::filesystem::remove(path);
    // The board holds until the thunder has played out; its bursts may meet the stage's goals (bonus time).
    ASSERT_TRUE(StepUntilIdle(900) || Driver().m_MatchState == MatchState::BonusTime ||
                Driver().m_MatchState == MatchState::GameClear);
    EXPECT_FALSE(Driver().SpecialEffect);
}

}  // namespace
