/*
 * Shows in-stage effects in a real window and checks that each one is present while it plays.
 * Start builds the world, loads a packaged stage and waits for an idle board; the tests then place
 * pieces with Put, swap them with Drag and let real time pass. Effects are checked by counting
 * active copies in the object pool, so the count has to be taken before the effect ends. The
 * outline test needs no move and looks at the border's mesh instead.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "WindowTestSupport.h"
#include "app/Scenes.h"
#include "board/Board.h"
#include "board/Border.h"
#include "board/items/Item.h"
#include "core/pool/ObjectPool.h"
#include "core/table/TableDataManager.h"
#include "engine/MatchManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/SceneManager.h"
#include "platform/object/Templates.h"
#include "platform/render/Camera.h"
#include "platform/store/PlayerPrefs.h"
#include "ui/StagePlayer.h"
#include "ui/UI_ThreeMatch.h"

using namespace platform;

namespace {

// A packaged stage whose playable cells enclose a hole of six cells.
constexpr int HoleStage = 5;

// In-stage effects in a real window on a packaged stage. With TL_SHOTS_DIR set the screenshots are kept there.
class EffectsWindow : public ::testing::Test {
protected:
    void Start(int stage) {
        // The skip returns only from Start, so each test checks backend itself before it goes on.
        if (const std::string why = StartWindowWorld(backend); !why.empty()) GTEST_SKIP() << why;
        PlayerPrefs::DeleteAll();
        TableDataManager::LocalTextSetting("en");
        RegisterScenes(stage);
        ASSERT_TRUE(SceneManager::LoadScene("Threematch"));
        World::Step();
        PushMouse(backend->window(), SDL_MOUSEBUTTONDOWN, {270, 480});  // a click begins the stage
        PushMouse(backend->window(), SDL_MOUSEBUTTONUP, {270, 480});
        ASSERT_TRUE(StepUntilIdle(900));
    }
    void TearDown() override {
        if (backend) World::Shutdown();
        Templates::Clear();
    }
    static MatchManager& Driver() { return *MatchManager::Instance(); }
    // The board is looked at before each step, so an idle board returns true without a frame
    // passing. Idle means no step or swap is running, no cell is bursting or dropping, and the
    // match is in play; a stage that has ended never counts as idle.
    static bool StepUntilIdle(int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            bool busy = Driver().m_StepType != StepType::Wait || Driver().IsSwitchingRun();
            for (const ::Board* b : Driver().m_ListBoard) busy = busy || b->m_ItemBrusting || b->m_DropAnim;
            if (!busy && Driver().m_MatchState == MatchState::Playing) return true;
            if (!World::Step()) return false;
        }
        return false;
    }
    static SDL_Point CellPixel(int x, int y) {
        const Vector2 s = Camera::Main()->WorldToScreen(Driver().GetBoard(x, y)->GetBoardPos());
        return {static_cast<int>(std::lround(s.x)), static_cast<int>(std::lround(s.y))};
    }
    static Item* Put(int x, int y, ItemType type, ColorType color) {
        ::Board* b = Driver().GetBoard(x, y);
        // A piece already in the cell is destroyed first, so that the new one does not share the
        // cell with it.
        if (b->m_Item.Get()) b->ItemDestroy();
        return b->GenItem(type, color, 0, false, false, false);
    }
    // Queues the whole gesture without stepping; it is played out only when the caller steps the
    // world.
    void Drag(std::pair<int, int> from, std::pair<int, int> to) {
        PushMouse(backend->window(), SDL_MOUSEBUTTONDOWN, CellPixel(from.first, from.second));
        PushMouse(backend->window(), SDL_MOUSEMOTION, CellPixel(from.first, from.second));
        PushMouse(backend->window(), SDL_MOUSEMOTION, CellPixel(to.first, to.second));
        PushMouse(backend->window(), SDL_MOUSEBUTTONUP, CellPixel(to.first, to.second));
    }
    // Measures real time and not frames: 1.5 seconds is 1500 ms however many steps fit in. A
    // failed step ends the wait early.
    static void StepFor(float seconds) {
        const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(seconds * 1000);
        while (SDL_GetTicks64() < end && World::Step()) {
        }
    }
    // Without TL_SHOTS_DIR the picture is still written, to the temp folder, so saving is tested,
    // and is then removed.
    void Shoot(const std::string& name) {
        const char* keep = std::getenv("TL_SHOTS_DIR");
        const std::filesystem::path dir = keep ? std::filesystem::path(keep) : std::filesystem::temp_directory_path();
        const std::string path = (dir / (name + ".png")).string();
        ASSERT_TRUE(backend->SaveScreenshot(path));
        if (!keep) std::filesystem::remove(path);
    }
    // Counts the copies that still exist and are active. The lookup uses find, so a name the pool
    // does not know gives 0 and adds no entry.
    static int Lent(const char* name) {
        int n = 0;
        if (auto it = ObjectPool::Instance->objectPools.find(name); it != ObjectPool::Instance->objectPools.end())
            for (const auto& copy : it->second) n += copy.Get() && copy->activeSelf();
        return n;
    }

    SdlBackend* backend = nullptr;
};

}  // namespace

// A line swapped with a bomb charges and shoots its long beams on line effects lent for the combination.
TEST_F(EffectsWindow, ALineAndBombCombinationShootsItsBeams) {
    Start(1);
    if (!backend) return;
    // The two pieces are put in neighbouring cells, so one short drag swaps them.
    Put(3, 4, ItemType::Line_X, ColorType::RED);
    Put(4, 4, ItemType::Bomb, ColorType::RED);
    Drag({3, 4}, {4, 4});
    // Long enough for the combination to be under way, but still while its line effects are
    // active.
    StepFor(1.5f);
    EXPECT_GT(Lent("PF_LineEffect"), 0) << "the charge and its shots play on line effects";
    Shoot("effects_line_bomb");
}

// A rainbow swapped with a plain piece marks and sparks every piece of that colour.
TEST_F(EffectsWindow, ARainbowBurstMarksThePiecesOfItsColour) {
    Start(1);
    if (!backend) return;
    Put(4, 6, ItemType::Rainbow, ColorType::None);
    // The neighbour is whatever piece the stage dealt there, so it must be shown to have a colour
    // before the rainbow can pick one from it.
    ASSERT_NE(Driver().GetBoard(5, 6)->m_Item.Get()->m_Color, ColorType::None);
    Drag({4, 6}, {5, 6});
    StepFor(0.9f);
    EXPECT_GT(Lent("PF_RainbowEffect"), 0) << "markers ride the chosen pieces";
    Shoot("effects_rainbow_burst");
}

// A stage with a hole shows its outline round the board and round the hole.
TEST_F(EffectsWindow, AStageWithAHoleShowsItsOutline) {
    Start(HoleStage);
    if (!backend) return;
    const Border* border = Scene::Current().Find("Border")->GetComponent<Border>();
    ASSERT_NE(border, nullptr);
    // A mesh without indices would draw nothing, so this shows that an outline was built; its
    // shape is left to the picture.
    EXPECT_FALSE(border->mesh.indices.empty());
    Shoot("effects_outline_holes");
}
