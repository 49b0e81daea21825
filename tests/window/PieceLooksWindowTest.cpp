#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "WindowTestSupport.h"
#include "app/Scenes.h"
#include "art/SpritePainter.h"
#include "board/Board.h"
#include "board/items/ButterFlyItem.h"
#include "board/items/ChameleonItem.h"
#include "board/items/GhostItem.h"
#include "board/items/JellyMon.h"
#include "board/items/TimeBombItem.h"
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

// The pieces with more than one look, put on a packaged stage in a real window and looked at in its pixels.
// With TL_SHOTS_DIR set, the screenshots of the run are kept there.
class PieceLooksWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (const std::string why = StartWindowWorld(backend); !why.empty()) GTEST_SKIP() << why;
        PlayerPrefs::DeleteAll();
        TableDataManager::LocalTextSetting("en");
        RegisterScenes(1);
        ASSERT_TRUE(SceneManager::LoadScene("Threematch"));
        World::Step();
        PushMouse(backend->window(), SDL_MOUSEBUTTONDOWN, {270, 480});  // a click begins the stage
        PushMouse(backend->window(), SDL_MOUSEBUTTONUP, {270, 480});
        StagePlayer* player = Scene::Current().Find("StagePlayer")->GetComponent<StagePlayer>();
        for (int i = 0; i < 600 && (player->phase() != StagePlayer::Phase::Playing ||
                                    Driver().m_StepType != StepType::Wait || UI_ThreeMatch::Instance->ShownGoals.empty());
             ++i)
            World::Step();
    }
    void TearDown() override {
        if (shot) SDL_FreeSurface(shot);
        if (backend) World::Shutdown();
        Templates::Clear();
    }
    static MatchManager& Driver() { return *MatchManager::Instance(); }
    template <class T>
    static T* Put(int x, int y, ItemType type, ColorType color) {
        ::Board* b = Driver().GetBoard(x, y);
        if (b->m_Item.Get()) b->ItemDestroy();
        return dynamic_cast<T*>(b->GenItem(type, color, 0, false, false, false));
    }
    // Takes a screenshot (kept as <name>.png when asked) and holds it for Pixel.
    void Shoot(const std::string& name) {
        const char* keep = std::getenv("TL_SHOTS_DIR");
        const std::filesystem::path dir = keep ? std::filesystem::path(keep) : std::filesystem::temp_directory_path();
        const std::string path = (dir / (name + ".png")).string();
        ASSERT_TRUE(backend->SaveScreenshot(path));
        SDL_Surface* loaded = IMG_Load(path.c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        if (shot) SDL_FreeSurface(shot);
        shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!keep) std::filesystem::remove(path);
    }
    // Steps until `anim` shows another frame (the window's clock is real time); with TL_SHOTS_DIR set, each of
    // `count` frames is kept as <name>_<n>.png first.
    void EachFrame(const SpriteFrameAnim& anim, const std::string& name, int count) {
        for (int n = 0; n < count; ++n) {
            if (std::getenv("TL_SHOTS_DIR")) Shoot(name + "_" + std::to_string(n));
            const int shown = anim.frameIndex;
            for (int i = 0; i < 60 && anim.frameIndex == shown && anim.IsPlaying(); ++i) World::Step();
        }
    }
    // The screenshot's pixel `dx`, `dy` board units from the centre of cell (x, y).
    const uint8_t* Pixel(int x, int y, float dx, float dy) const {
        Vector3 p = Driver().GetBoard(x, y)->GetBoardPos();
        p.x += dx;
        p.y += dy;
        const Vector2 s = Camera::Main()->WorldToScreen(p);
        return static_cast<const uint8_t*>(shot->pixels) + std::lround(s.y) * shot->pitch + std::lround(s.x) * 4;
    }
    static bool Near(const uint8_t* px, const Color& c, float tolerance) {
        return std::fabs(px[0] - c.r * 255) + std::fabs(px[1] - c.g * 255) + std::fabs(px[2] - c.b * 255) < tolerance;
    }

    SdlBackend* backend = nullptr;
    SDL_Surface* shot = nullptr;
};

TEST_F(PieceLooksWindow, EveryLookIsDrawnWhereItsPieceStands) {
    auto* bomb = Put<TimeBombItem>(1, 1, ItemType::TimeBomb, ColorType::BLUE);
    auto* quiet = Put<TimeBombItem>(3, 1, ItemType::TimeBomb, ColorType::BLUE);
    auto* full = Put<JellyMon>(4, 4, ItemType::JellyMon, ColorType::RED);
    auto* eating = Put<JellyMon>(7, 1, ItemType::JellyMon, ColorType::GREEN);
    auto* chameleon = Put<ChameleonItem>(1, 7, ItemType::Chameleon, ColorType::YELLOW);
    auto* butterfly = Put<ButterFlyItem>(4, 7, ItemType::Butterfly, ColorType::PURPLE);
    auto* ghost = Put<GhostItem>(7, 7, ItemType::Ghost, ColorType::None);
    ASSERT_TRUE(bomb && quiet && full && eating && chameleon && butterfly && ghost);
    bomb->m_TimeBombCnt(4);
    quiet->m_TimeBombCnt(11);
    full->CopyJellyMon(JellyMon::MaxEatCnt);
    butterfly->Animation_Fly();
    ghost->SetBrustSprite();
    ghost->Animation_play();
    chameleon->Animation_Change(1);
    EachFrame(chameleon->SpriteAnim, "chameleon", 3);
    chameleon->SetColor(ColorType::BLUE);  // its change has run forwards: back in its new colour
    chameleon->Animation_Change_Reverse(1);
    EachFrame(chameleon->SpriteAnim, "chameleon_back", 3);
    eating->Animation_Eat();
    EachFrame(eating->SpriteAnim, "jellymonster_eating", 5);
    EachFrame(butterfly->SpriteAnim, "butterfly_flying", 4);
    EachFrame(ghost->SpriteAnim, "ghost_blast", 4);
    // After the bomb's pulse: its count stands in bright glyphs on the dark face.
    for (int i = 0; i < 600 && std::fabs(bomb->transform()->localScale().x - 1.f) > 1e-3f; ++i) World::Step();
    World::Step();
    Shoot("looks");

    auto bright = [&](int x, int y) {
        int n = 0;
        for (float dx = -0.1f; dx <= 0.1f; dx += 0.01f)
            for (float dy = -0.2f; dy <= 0.0f; dy += 0.01f) n += Pixel(x, y, dx, dy)[0] > 200;
        return n;
    };
    EXPECT_GT(bright(1, 1), 20) << "the count of the bomb";
    EXPECT_GT(bright(3, 1), 20) << "a count above the warning shows too";
    // The warning glows red around the bomb at 4, not around the one at 11.
    EXPECT_GT(Pixel(1, 1, 0.4f, 0)[0], Pixel(3, 1, 0.4f, 0)[0] + 40);
    EXPECT_TRUE(Near(Pixel(1, 7, 0, -0.15f), art::SpritePainter::PieceColor(4), 120)) << "the chameleon, blue again";
    // The full monster's arms reach past its cell, in its colour.
    EXPECT_TRUE(Near(Pixel(4, 4, 0.44f, -0.1f), art::SpritePainter::PieceColor(1), 120)) << "right arm";
    EXPECT_TRUE(Near(Pixel(4, 4, -0.44f, -0.1f), art::SpritePainter::PieceColor(1), 120)) << "left arm";
}

}  // namespace
