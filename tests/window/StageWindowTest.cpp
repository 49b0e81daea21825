#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <utility>

#include "WindowStagePlay.h"
#include "WindowTestSupport.h"
#include "XServer.h"
#include "app/Scenes.h"
#include "art/SpritePainter.h"
#include "board/Board.h"
#include "board/items/Item.h"
#include "board/panels/Panel.h"
#include "core/pool/ObjectPool.h"
#include "engine/MatchManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/SceneManager.h"
#include "platform/object/Templates.h"
#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/render/sdl/SdlSurfaceBackend.h"
#include "platform/store/PlayerPrefs.h"
#include "ui/StagePlayer.h"
#include "ui/UI_ThreeMatch.h"

using namespace platform;

namespace {

// The game's main scene in a real window on packaged stage 1, played through window mouse events.
class StageWindow : public StageOneWindow {
protected:
    static MatchManager& Driver() { return *MatchManager::Instance(); }
    static StagePlayer& Player() { return *Scene::Current().Find("StagePlayer")->GetComponent<StagePlayer>(); }

    // The window pixel of a cell's centre, `dy` world units above it (the window is at its logical size).
    static SDL_Point CellPixel(int x, int y, float dy = 0) {
        Vector3 p = Driver().GetBoard(x, y)->GetBoardPos();
        p.y += dy;
        const Vector2 s = Camera::Main()->WorldToScreen(p);
        return {static_cast<int>(std::lround(s.x)), static_cast<int>(std::lround(s.y))};
    }
    void Push(Uint32 type, SDL_Point p) { PushMouse(backend->window(), type, p); }
    // True once the board waits for a move with nothing bursting, falling or swapping (checked each frame).
    static bool StepUntilIdle(int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            bool busy = Driver().m_StepType != StepType::Wait || Driver().IsSwitchingRun();
            for (const ::Board* b : Driver().m_ListBoard) busy = busy || b->m_ItemBrusting || b->m_DropAnim;
            if (!busy && Driver().m_MatchState == MatchState::Playing) return true;
            if (!World::Step()) return false;
        }
        return false;
    }
    // The colour (1..6) of a plain piece shown on a cell with nothing but its floor, else none.
    static std::optional<int> PlainPieceColor(int x, int y) {
        const ::Board* b = Driver().GetBoard(x, y);
        const Item* item = b ? b->m_Item.Get() : nullptr;
        if (!item || item->m_ItemType != ItemType::Normal || !b->m_ListPanel.empty()) return std::nullopt;
        return static_cast<int>(item->m_Color);
    }
    // A neighbour swap of two plain pieces that lines up three of a colour, as {from, to}.
    static std::optional<std::pair<SDL_Point, SDL_Point>> FindMatchingSwap(std::pair<int, int>* a,
                                                                           std::pair<int, int>* b) {
        auto color = [](int x, int y) { return PlainPieceColor(x, y).value_or(-1); };
        for (int y = 0; y < 9; ++y) {
            for (int x = 0; x < 9; ++x) {
                for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
                    const int x2 = x + dx, y2 = y + dy;
                    if (x2 > 8 || y2 > 8 || color(x, y) < 0 || color(x2, y2) < 0 || color(x, y) == color(x2, y2)) continue;
                    // After the swap the piece from (x, y) stands on (x2, y2): does it make a line there?
                    const int c = color(x, y);
                    auto same = [&](int px, int py) {
                        return px >= 0 && px < 9 && py >= 0 && py < 9 && !(px == x && py == y) && color(px, py) == c;
                    };
                    const bool row = (same(x2 - 1, y2) && same(x2 - 2, y2)) || (same(x2 + 1, y2) && same(x2 + 2, y2)) ||
                                     (same(x2 - 1, y2) && same(x2 + 1, y2));
                    const bool col = (same(x2, y2 - 1) && same(x2, y2 - 2)) || (same(x2, y2 + 1) && same(x2, y2 + 2)) ||
                                     (same(x2, y2 - 1) && same(x2, y2 + 1));
                    if (row || col) {
                        *a = {x, y};
                        *b = {x2, y2};
                        return std::pair{CellPixel(x, y), CellPixel(x2, y2)};
                    }
                }
            }
        }
        return std::nullopt;
    }
    // The piece colour (1..6) nearest to a pixel's colour.
    static int NearestPieceColor(const uint8_t* px) {
        int best = 0;
        float bestDistance = 1e9f;
        for (int c = 1; c <= 6; ++c) {
            const Color k = art::SpritePainter::PieceColor(c);
            const float d = std::pow(px[0] - k.r * 255, 2.f) + std::pow(px[1] - k.g * 255, 2.f) +
                            std::pow(px[2] - k.b * 255, 2.f);
            if (d < bestDistance) best = c, bestDistance = d;
        }
        return best;
    }

};

TEST_F(StageWindow, AScriptedDragPlaysAMoveAndTheScreenshotShowsTheEngineBoard) {
    // A click on the goals starts the stage; the board then waits for a move.
    World::Step();
    ASSERT_EQ(Player().phase(), StagePlayer::Phase::Goals);
    Push(SDL_MOUSEBUTTONDOWN, {270, 480});
    Push(SDL_MOUSEBUTTONUP, {270, 480});
    ASSERT_TRUE(World::Step());
    ASSERT_EQ(Player().phase(), StagePlayer::Phase::Playing);
    ASSERT_TRUE(StepUntilIdle(600));

    std::pair<int, int> a, b;
    const auto drag = FindMatchingSwap(&a, &b);
    ASSERT_TRUE(drag) << "stage 1 starts with a move";
    Item* pieceA = Driver().GetBoard(a.first, a.second)->m_Item.Get();
    Item* pieceB = Driver().GetBoard(b.first, b.second)->m_Item.Get();
    const int movesBefore = UI_ThreeMatch::Instance->ShownMoves;
    Push(SDL_MOUSEBUTTONDOWN, drag->first);
    Push(SDL_MOUSEMOTION, drag->first);
    Push(SDL_MOUSEMOTION, drag->second);
    Push(SDL_MOUSEBUTTONUP, drag->second);
    ASSERT_TRUE(World::Step());
    EXPECT_EQ(Item::Swap_A, pieceA) << "the press reached the piece under the pointer";
    EXPECT_EQ(Item::Swap_B, pieceB) << "the drag handed the neighbour to the swap";
    ASSERT_TRUE(StepUntilIdle(900));
    EXPECT_EQ(UI_ThreeMatch::Instance->ShownMoves, movesBefore - 1) << "the swap lined up three and was booked";
    // The window's clock is real time: on a loaded machine the idle hint (after 5 s) would start pulsing pieces
    // while the board is read; the hint is held off as while focus marks show.
    Driver().m_IsFocus = true;
    // The burst sparks glow over the refilled cells for a moment; the board is read once they are back in the pool.
    auto sparks = [] {
        int n = 0;
        if (auto it = ObjectPool::Instance->objectPools.find("PF_DefaultEffect"); it != ObjectPool::Instance->objectPools.end())
            for (const auto& copy : it->second) n += copy.Get() && copy->activeSelf();
        return n;
    };
    for (int i = 0; i < 600 && sparks() > 0; ++i) ASSERT_TRUE(World::Step());
    ASSERT_EQ(sparks(), 0);

    const std::string path = (std::filesystem::temp_directory_path() / "tl_stage_window_test.png").string();
    ASSERT_TRUE(backend->SaveScreenshot(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(shot, nullptr);
    auto pixel = [&](SDL_Point p) { return static_cast<const uint8_t*>(shot->pixels) + p.y * shot->pitch + p.x * 4; };
    int checked = 0;
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            const std::optional<int> expected = PlainPieceColor(x, y);
            if (!expected) continue;
            ++checked;
            // A little below the centre: inside every gem shape, clear of the highlight.
            EXPECT_EQ(NearestPieceColor(pixel(CellPixel(x, y, -0.1f))), *expected) << "cell " << x << "," << y;
        }
    }
    EXPECT_GT(checked, 60);
    // Above the board the status text draws bright glyphs on the dark background.
    int bright = 0;
    const SDL_Point top = CellPixel(4, 0, 2.6f);
    for (int y = top.y - 25; y < top.y + 25; ++y)
        for (int x = 40; x < 500; ++x) bright += pixel({x, y})[0] > 200;
    EXPECT_GT(bright, 100);
    SDL_FreeSurface(shot);
    std::filesystem::remove(path);
}

// Headless pictures are drawn by the same drawer as the window: the software surface shows the stage's frame
// as the window does (filtering may differ by a few levels at edges). The surface's frame is kept in the build
// folder for looking at.
TEST_F(StageWindow, TheHeadlessSurfaceDrawsTheFrameTheWindowShows) {
    World::Step();
    Push(SDL_MOUSEBUTTONDOWN, {270, 480});
    Push(SDL_MOUSEBUTTONUP, {270, 480});
    ASSERT_TRUE(World::Step());
    ASSERT_TRUE(StepUntilIdle(600));
    const std::string windowPath = (std::filesystem::temp_directory_path() / "tl_stage_window_frame.png").string();
    ASSERT_TRUE(backend->SaveScreenshot(windowPath));
    std::string why;
    auto surface = SdlSurfaceBackend::Create(&why);
    ASSERT_NE(surface, nullptr) << why;
    const std::string surfacePath = std::string(TL_BINARY_DIR) + "/stage-headless.png";
    ASSERT_TRUE(surface->SaveScreenshot(surfacePath));
    const Image headless = surface->Capture();
    SDL_Surface* loaded = IMG_Load(windowPath.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(shot->w, headless.width);
    ASSERT_EQ(shot->h, headless.height);
    int close = 0;
    for (int y = 0; y < shot->h; ++y) {
        for (int x = 0; x < shot->w; ++x) {
            const uint8_t* a = static_cast<const uint8_t*>(shot->pixels) + y * shot->pitch + x * 4;
            const uint8_t* b = headless.At(x, y);
            close += std::abs(a[0] - b[0]) <= 24 && std::abs(a[1] - b[1]) <= 24 && std::abs(a[2] - b[2]) <= 24;
        }
    }
    EXPECT_GT(close, shot->w * shot->h * 95 / 100);
    SDL_FreeSurface(shot);
    std::filesystem::remove(windowPath);
}

}  // namespace
