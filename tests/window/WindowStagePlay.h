#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "WindowTestSupport.h"
#include "board/Board.h"
#include "board/items/Item.h"
#include "core/table/TableDataManager.h"
#include "engine/MatchManager.h"
#include "app/Scenes.h"
#include "platform/object/SceneManager.h"
#include "platform/object/Templates.h"
#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/store/PlayerPrefs.h"

// Playing a stage in a real window as a player would: finding a swap on the board, dragging it with the mouse and
// waiting for the board to settle; and keeping the pictures the tests take.
namespace WindowStagePlay {

inline MatchManager& Driver() { return *MatchManager::Instance(); }

inline SDL_Point Pixel(const platform::Vector2& s) {
    return {static_cast<int>(std::lround(s.x)), static_cast<int>(std::lround(s.y))};
}

// The window pixel of board cell (x, y) through the main camera.
inline SDL_Point CellPixel(int x, int y) {
    return Pixel(platform::Camera::Main()->WorldToScreen(Driver().GetBoard(x, y)->GetBoardPos()));
}

// The stage's goals are settled: met (bonus time or the clear) or failed.
inline bool Ended() {
    const MatchState s = Driver().m_MatchState;
    return s == MatchState::BonusTime || s == MatchState::GameClear || s == MatchState::GameFail;
}

// Steps until the board awaits the next move (or the stage has ended); false when it does not within maxFrames.
inline bool StepUntilIdle(int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        bool busy = Driver().m_StepType != StepType::Wait || Driver().IsSwitchingRun();
        for (const ::Board* b : Driver().m_ListBoard) busy = busy || b->m_ItemBrusting || b->m_DropAnim;
        if ((!busy && Driver().m_MatchState == MatchState::Playing) || Ended()) return true;
        if (!platform::World::Step()) return false;
    }
    return false;
}

// The colour of a plain, uncovered piece at (x, y); -1 for anything else.
inline int Color(int x, int y) {
    const ::Board* b = Driver().GetBoard(x, y);
    const Item* item = b ? b->m_Item.Get() : nullptr;
    if (!item || item->m_ItemType != ItemType::Normal || !b->m_ListPanel.empty()) return -1;
    return static_cast<int>(item->m_Color);
}

// How many pieces the swap of (fx, fy) onto (tx, ty) lines up with the piece it moves there: the row and the column
// through the target that reach three, counted once where they cross; 0 when it lines up nothing.
inline int LinedUp(int fx, int fy, int tx, int ty) {
    const int c = Color(fx, fy);
    if (c < 0 || Color(tx, ty) < 0 || c == Color(tx, ty)) return 0;
    auto same = [&](int px, int py) {
        return px >= 0 && px < 9 && py >= 0 && py < 9 && !(px == fx && py == fy) && Color(px, py) == c;
    };
    auto run = [&](int dx, int dy) {
        int n = 0;
        while (same(tx + dx * (n + 1), ty + dy * (n + 1))) ++n;
        return n;
    };
    const int across = run(-1, 0) + run(1, 0) + 1, down = run(0, -1) + run(0, 1) + 1;
    const int lined = (across >= 3 ? across : 0) + (down >= 3 ? down : 0);
    return across >= 3 && down >= 3 ? lined - 1 : lined;
}

// The neighbour swap that lines up three or more of a colour that `rank` scores highest (given the colour, the
// target pixel and how many pieces it lines up; the first found among equals), as the pixels to drag between; none
// when no swap lines up three.
inline std::optional<std::pair<SDL_Point, SDL_Point>> ChooseSwap(
    const std::function<int(int colour, SDL_Point to, int lined)>& rank) {
    std::optional<std::pair<SDL_Point, SDL_Point>> best;
    int bestRank = 0;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
                const int x2 = x + dx, y2 = y + dy;
                if (x2 > 8 || y2 > 8) continue;
                for (const auto& [fx, fy, tx, ty] : {std::tuple{x, y, x2, y2}, std::tuple{x2, y2, x, y}}) {
                    const int lined = LinedUp(fx, fy, tx, ty);
                    if (lined < 3) continue;
                    const SDL_Point to = CellPixel(tx, ty);
                    const int r = rank(Color(fx, fy), to, lined);
                    if (!best || r > bestRank) {
                        best = std::pair{CellPixel(fx, fy), to};
                        bestRank = r;
                    }
                }
            }
    return best;
}

inline std::optional<std::pair<SDL_Point, SDL_Point>> ChooseSwap(
    const std::function<int(int colour, SDL_Point to)>& rank) {
    return ChooseSwap([&rank](int c, SDL_Point to, int) { return rank(c, to); });
}

inline std::optional<std::pair<SDL_Point, SDL_Point>> ChooseSwap(const std::function<int(int colour)>& rank) {
    return ChooseSwap([&rank](int c, SDL_Point) { return rank(c); });
}

// A neighbour swap that lines up three, one that lines up red ones first.
inline std::optional<std::pair<SDL_Point, SDL_Point>> ChooseSwap() {
    return ChooseSwap([](int c) { return c == static_cast<int>(ColorType::RED) ? 1 : 0; });
}

// A mouse drag from the first pixel to the second, delivered in one frame.
inline void Drag(SDL_Window* window, const std::pair<SDL_Point, SDL_Point>& d) {
    PushMouse(window, SDL_MOUSEBUTTONDOWN, d.first);
    PushMouse(window, SDL_MOUSEMOTION, d.first);
    PushMouse(window, SDL_MOUSEMOTION, d.second);
    PushMouse(window, SDL_MOUSEBUTTONUP, d.second);
    ASSERT_TRUE(platform::World::Step());
}

// Saves the window's picture under docs/ when TL_KEEP_SHOTS is set; otherwise takes it (checking its size) and
// throws it away.
inline void Shoot(platform::SdlBackend* backend, const std::string& name) {
    const bool keep = std::getenv("TL_KEEP_SHOTS") != nullptr;
    const std::string path = keep ? "docs/" + name : (std::filesystem::temp_directory_path() / ("tl_" + name)).string();
    ASSERT_TRUE(backend->SaveScreenshot(path));
    EXPECT_LT(std::filesystem::file_size(path), 200u * 1024u);
    if (!keep) std::filesystem::remove(path);
}

}  // namespace WindowStagePlay

// The stage scene in a real window on packaged stage 1, with a clean store and the English texts. A fixture that
// adds to the set-up returns early when this one skipped or failed (`Ready()` false).
class StageOneWindow : public ::testing::Test {
protected:
    // The window the stage opens in (a fixture that must not depend on the machine's speed steps fixed frames).
    platform::SdlBackend::Options windowOptions;
    void SetUp() override {
        if (const std::string why = StartWindowWorld(backend, windowOptions); !why.empty()) GTEST_SKIP() << why;
        platform::PlayerPrefs::DeleteAll();
        TableDataManager::LocalTextSetting("en");
        RegisterScenes(1);
        ASSERT_TRUE(platform::SceneManager::LoadScene("Threematch"));
    }
    void TearDown() override {
        if (backend) platform::World::Shutdown();
        platform::Templates::Clear();
    }
    bool Ready() const { return !IsSkipped() && !HasFatalFailure(); }
    platform::SdlBackend* backend = nullptr;
};
