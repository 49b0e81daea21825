/*
 * Drives a small board of sprite pieces in a real window through SDL's event queue, then checks
 * what the pieces heard and what was drawn. The fixture starts the world, and each test builds the
 * board, queues events and steps the world, which delivers them. The pieces write to a log that
 * the fixture owns, and a drag swaps two sprites. One test compares that log and a saved
 * screenshot with the layout worked out from the same constants that placed the pieces. The other
 * follows the Escape key and the quit event through the step's results.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "WindowTestSupport.h"
#include "XServer.h"
#include "art/SpritePainter.h"
#include "platform/input/Collider2D.h"
#include "platform/input/Input.h"
#include "platform/input/PointerHandler.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/render/sdl/SdlBackend.h"

using namespace platform;
using ::testing::ElementsAre;

namespace {

constexpr float kPitch = 0.72f;
// The camera sits over cell (4, 4): 4 * 0.72 = 2.88, and y is negative because rows run downwards
// in the world.
constexpr Vector3 kCameraAt{2.88f, -2.88f, -10};
// Half the visible height in world units. At 960 pixels high that gives 960 / 12.8 = 75 pixels per
// unit, so cells lie 54 pixels apart.
constexpr float kHalfHeight = 6.4f;

// Colours run 1 to 6. A step right changes the colour by 1 and a step down by 2 (modulo 6), so
// neighbours always differ and a swap shows in the picture: (4, 4) is 1 and (5, 4) is 2.
int ColorOf(int x, int y) { return 1 + (x + 2 * y) % 6; }
std::string GemName(int color) { return "Item_Normal_" + std::to_string(color); }

// A piece that records its pointer events and, like the game's swap, trades colours with the piece the
// drag enters.
class TestPiece : public Component, public PointerHandler {
public:
    TestPiece(std::vector<std::string>* log, int x, int y) : log(log), x(x), y(y) {}
    void OnPress(const PointerEvent&) override {
        Add("Press");
        pressed = this;
    }
    void OnDragEnter(const PointerEvent&) override {
        Add("DragEnter");
        if (pressed && pressed != this) {
            auto* a = pressed->GetComponent<SpriteRenderer>();
            auto* b = GetComponent<SpriteRenderer>();
            // A copy, because the next line overwrites this sprite.
            const std::string s = a->sprite();
            a->SetSprite(b->sprite());
            b->SetSprite(s);
        }
    }
    void OnRelease(const PointerEvent&) override {
        Add("Release");
        pressed = nullptr;
    }
    // Shared by all pieces so that the one entered can find the one pressed; null between drags.
    static inline TestPiece* pressed = nullptr;

private:
    void Add(const char* what) { log->push_back(std::to_string(x) + "," + std::to_string(y) + ":" + what); }
    std::vector<std::string>* log;
    int x, y;
};

// Runs the world for one test. When no window can be opened the test is skipped and the backend
// stays null, which tells TearDown that there is no world to shut down.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const std::string why = StartWindowWorld(backend); !why.empty()) GTEST_SKIP() << why;
        // The pointer is static and outlives a test, so it must not carry a piece over from an
        // earlier world.
        TestPiece::pressed = nullptr;
    }
    void TearDown() override {
        if (backend) World::Shutdown();
    }

    void BuildBoard() {
        Scene& scene = Scene::Current();
        GameObject* cam = scene.CreateObject("Main Camera");
        cam->transform()->SetPosition(kCameraAt);
        Camera* c = cam->AddComponent<Camera>();
        c->SetOrthographicSize(kHalfHeight);
        c->SetClears(true);
        c->SetBackgroundColor(Color::FromRgb(0x101010));
        for (int y = 0; y < 9; ++y) {
            for (int x = 0; x < 9; ++x) {
                GameObject* o = scene.CreateObject("piece");
                o->transform()->SetPosition({kPitch * x, -kPitch * y, 0});
                o->AddComponent<SpriteRenderer>()->SetSprite(GemName(ColorOf(x, y)));
                o->AddComponent<Collider2D>();
                o->AddComponent<TestPiece>(&log, x, y);
            }
        }
        GameObject* label = scene.CreateObject("label");
        label->transform()->SetPosition({2.88f, 2.4f, 0});
        auto* text = label->AddComponent<TextRenderer>();
        text->SetText("Score 1234 점수");
        text->SetFontSize(0.6f);
        text->SetGroup(RenderGroup::Board);
    }
    // The window pixel of a board cell's centre (the window is at its logical size).
    SDL_Point CellPixel(int x, int y, float dy = 0) const {
        // Repeats the orthographic projection by hand, so the tests don't rely on the camera's own
        // conversion. Window y grows downwards, hence the subtraction below. The offset dy is in
        // world units, upwards: cell (4, 4) is at (270, 480), and a dy of -0.1 moves 7.5 pixels
        // down.
        const float ppu = Screen::height() / (2 * kHalfHeight);
        return {static_cast<int>(std::lround(Screen::width() * 0.5f + (kPitch * x - kCameraAt.x) * ppu)),
                static_cast<int>(std::lround(Screen::height() * 0.5f - (-kPitch * y + dy - kCameraAt.y) * ppu))};
    }
    void Push(Uint32 type, SDL_Point p) { PushMouse(backend->window(), type, p); }
    // The piece colour (1..6) nearest to a pixel's colour.
    static int NearestPieceColor(const uint8_t* px) {
        // Squared distance in RGB, with the piece colours scaled to 0..255. Any pixel is nearer
        // than the starting 1e9, so the result is never 0; on a tie the lower number wins.
        int best = 0;
        float bestDistance = 1e9f;
        for (int c = 1; c <= 6; ++c) {
            const Color k = art::SpritePainter::PieceColor(c);
            const float d = std::pow(px[0] - k.r * 255, 2.f) + std::pow(px[1] - k.g * 255, 2.f) + std::pow(px[2] - k.b * 255, 2.f);
            if (d < bestDistance) best = c, bestDistance = d;
        }
        return best;
    }

    // Owned by the world, so it is valid until World::Shutdown().
    SdlBackend* backend = nullptr;
    // The pieces hold a pointer to this, and as a fixture member it outlives the world that
    // TearDown shuts down.
    std::vector<std::string> log;
};

TEST_F(WindowTest, DragThroughWindowEventsSwapsPiecesAndTheScreenshotShowsTheBoard) {
    BuildBoard();
    World::Step();
    Push(SDL_MOUSEBUTTONDOWN, CellPixel(4, 4));
    Push(SDL_MOUSEMOTION, CellPixel(4, 4));
    Push(SDL_MOUSEMOTION, CellPixel(5, 4));
    Push(SDL_MOUSEBUTTONUP, CellPixel(5, 4));
    ASSERT_TRUE(World::Step());
    // The motion inside the pressed cell logs nothing, and the release goes to the piece that was
    // pressed, not the one under the pointer.
    EXPECT_THAT(log, ElementsAre("4,4:Press", "5,4:DragEnter", "4,4:Release"));

    const std::string path = (std::filesystem::temp_directory_path() / "tl_window_test.png").string();
    ASSERT_TRUE(backend->SaveScreenshot(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // This format puts the bytes in R, G, B, A order on any machine, which the pixel reads below
    // depend on.
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->w, 540);
    ASSERT_EQ(shot->h, 960);
    auto pixel = [&](SDL_Point p) {
        // Rows are pitch bytes apart, which may be more than width * 4.
        return static_cast<const uint8_t*>(shot->pixels) + p.y * shot->pitch + p.x * 4;
    };
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            int expected = ColorOf(x, y);
            if (y == 4 && x == 4) expected = ColorOf(5, 4);  // swapped by the drag
            if (y == 4 && x == 5) expected = ColorOf(4, 4);
            // A little below the centre: inside every gem shape, clear of the highlight.
            EXPECT_EQ(NearestPieceColor(pixel(CellPixel(x, y, -0.1f))), expected) << "cell " << x << "," << y;
        }
    }
    // The gap between the board's top and the label stays background; the label draws bright glyphs.
    const uint8_t* gap = pixel(CellPixel(4, -1));
    // The background 0x101010 sums to 48, well under the limit of 120.
    EXPECT_LT(gap[0] + gap[1] + gap[2], 3 * 40);
    int bright = 0;
    // The label's world y is 2.4 and row 0 is at 0, so this lands on pixel row 84 and the scan
    // covers rows 64 to 103.
    const SDL_Point labelCentre = CellPixel(4, 0, 2.4f);
    for (int y = labelCentre.y - 20; y < labelCentre.y + 20; ++y) {
        for (int x = 40; x < 500; ++x) bright += pixel({x, y})[0] > 200;
    }
    EXPECT_GT(bright, 200);
    SDL_FreeSurface(shot);
    std::filesystem::remove(path);
}

TEST_F(WindowTest, EscapeIsTheBackKeyAndClosingTheWindowQuits) {
    BuildBoard();
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.windowID = SDL_GetWindowID(backend->window());
    key.key.keysym.sym = SDLK_ESCAPE;
    key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    key.key.state = SDL_PRESSED;
    SDL_PushEvent(&key);
    ASSERT_TRUE(World::Step());
    EXPECT_TRUE(Input::BackKeyDown());
    // No new key event is queued, so the press must last for a single frame.
    ASSERT_TRUE(World::Step());
    EXPECT_FALSE(Input::BackKeyDown());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(World::Step());
}

}  // namespace
