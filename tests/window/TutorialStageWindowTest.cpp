/*
 * Plays the start of a guided tutorial with mouse events and checks that it lets only one swap
 * through. Cell positions are turned into window pixels, drags are queued as SDL events, and
 * stepped frames carry them to the game. The move counter and the page index then tell whether a
 * swap was played. Waits are bounded loops over frames, followed by an assertion that reports a
 * page that never came.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "WindowStagePlay.h"
#include "WindowTestSupport.h"
#include "app/Scenes.h"
#include "board/Board.h"
#include "core/table/TableDataManager.h"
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
#include "ui/TutorialManager.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/tutorial/TutorialSetUp.h"

using namespace platform;

namespace {

// Stage 1's guided tutorial in a real window, through mouse drags: the overlay refuses a drag outside its windows
// and lets the taught swap through. With TL_KEEP_SHOTS set the picture is kept in docs/.
class TutorialStageWindow : public StageOneWindow {
protected:
    void SetUp() override {
        // The lesson's pages follow game time: one fixed step a frame, so a busy machine plays them as an idle one.
        windowOptions.fixedFrames = true;
        StageOneWindow::SetUp();
        // Without a ready stage there is nothing to build the tutorial on, so the rest is left
        // out.
        if (!Ready()) return;
        TutorialSetUp::Build(UI_ThreeMatch::Instance);
        ASSERT_NE(TutorialManager::Instance, nullptr);
    }
    static MatchManager& Driver() { return *MatchManager::Instance(); }
    static TutorialManager& Tutorial() { return *TutorialManager::Instance; }
    // Goes through the main camera, so the cell must exist on the board and the camera must be in
    // place before a drag is computed.
    static SDL_Point CellPixel(int x, int y) {
        const Vector2 s = Camera::Main()->WorldToScreen(Driver().GetBoard(x, y)->GetBoardPos());
        return {static_cast<int>(std::lround(s.x)), static_cast<int>(std::lround(s.y))};
    }
    void Push(Uint32 type, SDL_Point p) { PushMouse(backend->window(), type, p); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) ASSERT_TRUE(World::Step());
    }
    // Press, move and release each get their own frame, so the game sees the pointer at the first
    // cell before it reaches the second.
    void Drag(SDL_Point a, SDL_Point b) {
        Push(SDL_MOUSEBUTTONDOWN, a);
        Push(SDL_MOUSEMOTION, a);
        Frames(1);
        Push(SDL_MOUSEMOTION, b);
        Frames(1);
        Push(SDL_MOUSEBUTTONUP, b);
        Frames(1);
    }
    int Moves() const { return Driver().m_CSD->limit_Move; }
    void Shoot(const std::string& name) { WindowStagePlay::Shoot(backend, name); }
};

TEST_F(TutorialStageWindow, StageOneMaskAcceptsOnlyTheTaughtSwap) {
    Frames(1);
    Push(SDL_MOUSEBUTTONDOWN, {270, 480});
    Push(SDL_MOUSEBUTTONUP, {270, 480});
    for (int i = 0; i < 600 && !Tutorial().IsPlay; ++i) Frames(1);
    ASSERT_TRUE(Tutorial().IsPlay);
    Frames(40);
    Shoot("tutorial-stage1-welcome.png");
    // Turns the page by a direct call; the mouse is used only for what the mask has to judge.
    Tutorial().OnClick_Next();
    for (int i = 0; i < 600 && Tutorial().PageIndex != 1; ++i) Frames(1);
    ASSERT_EQ(Tutorial().PageIndex, 1);
    Frames(40);
    Shoot("tutorial-stage1-swap.png");

    // The count to compare with: the refused drag must leave it as it is, the taught one must
    // lower it by exactly one.
    const int moves = Moves();
    Drag(CellPixel(1, 1), CellPixel(2, 1));
    Frames(40);
    EXPECT_EQ(Moves(), moves) << "a drag outside the windows is refused";
    EXPECT_EQ(Tutorial().PageIndex, 1);

    Drag(CellPixel(4, 6), CellPixel(4, 5));
    Frames(40);
    EXPECT_EQ(Moves(), moves - 1) << "the taught swap is played";
    // The page turns some time after the swap, so up to 900 more frames are allowed.
    for (int i = 0; i < 900 && Tutorial().PageIndex != 2; ++i) Frames(1);
    EXPECT_EQ(Tutorial().PageIndex, 2);
}

}  // namespace
