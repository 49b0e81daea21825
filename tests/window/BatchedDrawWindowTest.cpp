#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "XServer.h"
#include "platform/render/DrawList.h"
#include "support/ScreenList.h"
#include "platform/render/sdl/SdlAtlas.h"
#include "platform/render/sdl/SdlDrawer.h"
#include "platform/render/sdl/SdlFonts.h"
#include "platform/render/sdl/SdlTextTextures.h"

using namespace platform;

namespace {

constexpr int kWidth = 320, kHeight = 240;

// The system's graphics and desktop-bus libraries keep allocations for the life of the process while a window
// opens and closes; they are not ours to free.
struct LeakCheckPause {
#if defined(__SANITIZE_ADDRESS__)
    LeakCheckPause() { __lsan_disable(); }
    ~LeakCheckPause() { __lsan_enable(); }
#endif
};

// The window's renderer under an X server, with the game's drawer on it; each Draw returns the pixels the frame
// left, read back before any present.
class BatchedDraw : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        if (!XServer::Ensure(&why)) GTEST_SKIP() << "no X server: " << why;
        [[maybe_unused]] LeakCheckPause pause;
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        window = SDL_CreateWindow("batched draw", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        drawer = std::make_unique<SdlDrawer>(renderer);
    }
    void TearDown() override {
        [[maybe_unused]] LeakCheckPause pause;
        drawer.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (TTF_WasInit()) TTF_Quit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    std::vector<uint8_t> Draw(const std::vector<DrawItem>& items) { return Draw(*drawer, items); }
    std::vector<uint8_t> Draw(SdlDrawer& with, const std::vector<DrawItem>& items) {
        DrawList list = ScreenList(kWidth, kHeight, items);
        list.passes[0].clears = true;
        list.passes[0].background = Color::FromRgb(0x204060);
        [[maybe_unused]] LeakCheckPause pause;  // the graphics driver's own, made on first drawing
        with.Draw(list);
        std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight * 4);
        EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), kWidth * 4), 0);
        return pixels;
    }
    // World point of a pixel (x right, y down from the top left).
    static Vector2 At(float x, float y) { return {x, kHeight - y}; }
    static DrawItem Sprite(const std::string& name, Vector2 center, Vector2 size, Color color = Color::white()) {
        DrawItem d;
        d.name = name;
        d.center = center;
        d.size = size;
        d.color = color;
        return d;
    }
    static DrawItem Label(const std::string& text, Vector2 center, Color color, Color outline, float outlineWidth) {
        DrawItem d;
        d.kind = DrawItem::Kind::Text;
        d.name = text;
        d.center = center;
        d.size = {1, 1};
        d.fontSize = 22;
        d.align = TextAlign::Left;
        d.color = color;
        d.outlineColor = outline;
        d.outlineWidth = outlineWidth;
        return d;
    }
    // The frame a drawer that never batched and keeps every picture in a texture of its own leaves.
    std::vector<uint8_t> OneByOne(const std::vector<DrawItem>& items) {
        SdlDrawer reference(renderer);
        reference.SetBatching(false);
        return Draw(reference, items);
    }
    // Pixels whose colour differs by more than the rounding of blending (2 of 255), with a message naming the
    // count and the largest difference.
    static int Unlike(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, std::string* message) {
        int differing = 0, worst = 0, unlike = 0;
        for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4) {
            int d = 0;
            for (size_t c = 0; c < 3; ++c) d = std::max(d, std::abs(int(a[i + c]) - int(b[i + c])));
            differing += d > 0;
            unlike += d > 2;
            worst = std::max(worst, d);
        }
        *message = std::to_string(differing) + " pixels differ, by up to " + std::to_string(worst);
        return unlike;
    }
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlDrawer> drawer;
};

// Runs of sprites sharing a texture go as one batch, outlined labels as one texture: the frame is the one the
// items drawn one by one (outlines as their own texture) leave, through tints, clips, turns, fills, meshes,
// rectangles and fading or coloured text, to within the rounding of blending.
TEST_F(BatchedDraw, BatchesAndCombinedOutlinesDrawTheFrameOfItemsDrawnOneByOne) {
    std::vector<DrawItem> items;
    for (int i = 0; i < 12; ++i) {  // alternating and repeating textures, some tinted and half transparent
        const char* name = i % 4 < 2 ? "UI_Icon_Gold" : (i % 4 == 2 ? "UI_Button_Green" : "square");
        items.push_back(Sprite(name, At(14.f + i * 25, 16), {24, 24}, i % 3 ? Color::white() : Color(1, 0.5f, 0.5f, 0.6f)));
    }
    DrawItem sliced = Sprite("UI_Panel_Light", At(60, 60), {110, 44});
    items.push_back(sliced);
    sliced.center = At(180, 60);
    items.push_back(sliced);
    DrawItem turned = Sprite("UI_Icon_Gold", At(270, 60), {-30, 30});
    turned.rotation = 30;
    items.push_back(turned);
    DrawItem clipped = Sprite("UI_Icon_Gold", At(40, 110), {50, 50});
    clipped.clipped = true;
    clipped.clipMin = At(20, 130);
    clipped.clipMax = At(60, 95);
    items.push_back(clipped);
    clipped.center = At(70, 110);
    items.push_back(clipped);  // same clip, same texture: one batch
    clipped.clipMax = At(90, 100);
    clipped.center = At(100, 110);
    items.push_back(clipped);  // another clip
    DrawItem radial = Sprite("UI_Button_Green", At(150, 110), {40, 40});
    radial.fill = FillMethod::Radial360;
    radial.fillAmount = 0.6f;
    items.push_back(radial);
    DrawItem bar = Sprite("UI_Button_Green", At(210, 110), {60, 20});
    bar.fill = FillMethod::Horizontal;
    bar.fillAmount = 0.55f;
    items.push_back(bar);
    DrawItem rect = Sprite("", At(270, 110), {30, 20}, Color(0.9f, 0.2f, 0.2f, 0.7f));
    rect.kind = DrawItem::Kind::Rect;
    items.push_back(rect);
    rect.rotation = 20;
    rect.center = At(300, 110);
    items.push_back(rect);
    MeshData mesh;
    mesh.positions = {At(10, 140), At(60, 140), At(35, 180)};
    mesh.colors = {Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 0.5f)};
    mesh.uvs = {{0, 1}, {1, 1}, {0.5f, 0}};
    mesh.texture = "UI_Icon_Gold";
    DrawItem m;
    m.kind = DrawItem::Kind::Mesh;
    m.mesh = &mesh;
    items.push_back(m);
    items.push_back(Label("Gold 4033", At(70, 150), Color::white(), Color::black(), 2));
    items.push_back(Label("Stage 12", At(180, 150), Color(1, 0.8f, 0.2f, 1), Color(0, 0, 0, 0.53f), 2));
    items.push_back(Label("Moves 25", At(70, 180), Color::white(), Color(0.2f, 0.4f, 0.1f, 0.8f), 3));
    items.push_back(Label("Score 120", At(180, 180), Color(0.5f, 0.8f, 1, 1), Color(0.4f, 0.1f, 0.1f, 1), 2));
    items.push_back(Label("Fading", At(70, 210), Color(1, 1, 1, 0.5f), Color::black(), 2));
    DrawItem turnedText = Label("Turned", At(180, 215), Color::white(), Color::black(), 2);
    turnedText.rotation = 15;
    items.push_back(turnedText);
    // Overlapping items whose order shows, all from the shared atlas: a label under a sprite under a label,
    // a grey sprite between two coloured ones, a clipped label over a clipped sliced panel.
    items.push_back(Label("Under", At(230, 178), Color::white(), Color::black(), 2));
    items.push_back(Sprite("UI_Icon_Gold", At(250, 180), {30, 30}, Color(1, 1, 1, 0.8f)));
    items.push_back(Label("Over", At(240, 182), Color(1, 0.9f, 0.3f, 1), Color::black(), 0));
    DrawItem gray = Sprite("UI_Button_Green", At(290, 200), {26, 26});
    items.push_back(Sprite("UI_Button_Green", At(280, 195), {26, 26}));
    gray.gray = true;
    items.push_back(gray);
    items.push_back(Sprite("UI_Icon_Gold", At(300, 205), {26, 26}));
    DrawItem panel = Sprite("UI_Panel_Light", At(260, 228), {90, 30});
    panel.clipped = true;
    panel.clipMin = At(225, 238);
    panel.clipMax = At(300, 218);
    items.push_back(panel);
    DrawItem clippedText = Label("Clipped label", At(222, 228), Color(0.2f, 0.2f, 0.6f, 1), Color::white(), 1);
    clippedText.clipped = true;
    clippedText.clipMin = panel.clipMin;
    clippedText.clipMax = panel.clipMax;
    items.push_back(clippedText);

    const std::vector<uint8_t> batched = Draw(items);
    const std::vector<uint8_t> oneByOne = OneByOne(items);
    EXPECT_EQ(Draw(items), batched) << "the same frame drawn again";
    std::string differences;
    EXPECT_EQ(Unlike(batched, oneByOne, &differences), 0) << differences;
    // The frame has what the items draw: the background shows only where nothing is.
    auto rgb = [&](int x, int y) {
        const uint8_t* p = &batched[(static_cast<size_t>(y) * kWidth + x) * 4];
        return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    };
    EXPECT_EQ(rgb(2, 236), 0x204060u);
    EXPECT_NE(rgb(14, 16), 0x204060u);
    EXPECT_EQ(rgb(95, 125), 0x204060u) << "outside the third clip";
}

// Texts that change between frames, move to another place in the order or come and go draw as a drawer that never
// saw the earlier frames draws them.
TEST_F(BatchedDraw, ChangedAndReorderedTextsDrawAsFresh) {
    auto frame = [&](const std::vector<std::string>& texts) {
        std::vector<DrawItem> items;
        for (size_t i = 0; i < texts.size(); ++i)
            items.push_back(Label(texts[i], At(20, 20.f + 30 * i), Color::white(), Color::black(), i % 2 ? 2.f : 0.f));
        return items;
    };
    const std::vector<std::vector<std::string>> frames = {{"Gold 4033", "Stage 12", "Moves 25"},
                                                          {"Gold 4034", "Stage 12", "Moves 25"},
                                                          {"Moves 25", "Gold 4034", "Stage 12"},
                                                          {"Stage 12"},
                                                          {"Stage 12", "Score 7", "Gold 4034", "Moves 24"}};
    for (size_t f = 0; f < frames.size(); ++f) {
        const std::vector<uint8_t> seen = Draw(frame(frames[f]));
        SdlDrawer fresh(renderer);
        EXPECT_EQ(Draw(fresh, frame(frames[f])), seen) << "frame " << f;
    }
}

// Labels whose texts keep changing for longer than an unused line is kept: their atlas places are freed and
// handed to newer lines, and every frame still draws as a drawer that never batched draws it.
TEST_F(BatchedDraw, LabelsChangingForLongDrawAsFreshWhileTheirAtlasPlacesAreReused) {
    auto frame = [&](int f) {
        std::vector<DrawItem> items;
        items.push_back(Sprite("UI_Icon_Gold", At(40, 30), {40, 40}));
        items.push_back(Label("Gold " + std::to_string(4000 + f), At(20, 30), Color::white(), Color::black(), 2));
        items.push_back(Label("Stage 12", At(20, 70), Color(1, 0.8f, 0.2f, 1), Color::black(), 2));
        items.push_back(Label(f % 2 ? "Moves " + std::to_string(30 - f % 30) : "", At(20, 110), Color::white(),
                              Color::black(), 0));
        return items;
    };
    for (int f = 0; f <= 400; ++f) {
        const std::vector<DrawItem> items = frame(f);
        if (f % 100 != 0 && f != 363) {
            Draw(items);
            continue;
        }
        const std::vector<uint8_t> seen = Draw(items);
        std::string differences;
        EXPECT_EQ(Unlike(seen, OneByOne(items), &differences), 0) << "frame " << f << ": " << differences;
    }
}

// The text cache's lines in the atlas: a line in use keeps its place, lines unused for long give theirs back
// to newer lines, and no two lines of a frame share texels, so a long run of changing texts stays in one page.
TEST_F(BatchedDraw, TextLinesGiveTheirAtlasPlacesBackAndNeverShareOne) {
    SdlFonts fonts;
    SdlAtlas atlas(renderer);
    SdlTextTextures texts(renderer, fonts, &atlas);
    using Entry = SdlTextTextures::Entry;
    auto line = [&](const std::string& text) -> const Entry& {
        const auto lines = texts.GetLines(text, "", 0, 24, 2, false, 0x000000ff, true);
        EXPECT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0], nullptr);
        return *lines[0];
    };
    auto placeOf = [](const SdlTexturePart& p) { return std::to_string(p.page) + ":" + std::to_string(p.slotX) + "," + std::to_string(p.slotY); };
    auto overlap = [](const SdlTexturePart& a, const SdlTexturePart& b) {
        return a.page == b.page && a.slotX < b.slotX + b.slotW && b.slotX < a.slotX + a.slotW &&
               a.slotY < b.slotY + b.slotH && b.slotY < a.slotY + a.slotH;
    };
    std::vector<std::string> early;
    std::string stagePlace;
    int reused = 0;
    for (int f = 0; f < 3000; ++f) {
        const Entry stage = line("Stage 12");
        const Entry gold = line("Gold " + std::to_string(10000 + f));
        ASSERT_TRUE(stage.glyphs.inAtlas() && stage.outline.inAtlas() && gold.glyphs.inAtlas() && gold.outline.inAtlas());
        if (f == 0) stagePlace = placeOf(stage.glyphs);
        EXPECT_EQ(placeOf(stage.glyphs), stagePlace) << "frame " << f << ": a line in use keeps its place";
        const SdlTexturePart parts[] = {stage.glyphs, stage.outline, gold.glyphs, gold.outline};
        for (int i = 0; i < 4; ++i)
            for (int j = i + 1; j < 4; ++j) EXPECT_FALSE(overlap(parts[i], parts[j])) << "frame " << f;
        if (f < 10) early.push_back(placeOf(gold.glyphs));
        if (f > 200 && std::find(early.begin(), early.end(), placeOf(gold.glyphs)) != early.end()) ++reused;
        texts.EndFrame();
    }
    EXPECT_GT(reused, 0) << "the first lines' places were handed out again";
    EXPECT_EQ(atlas.pageCount(), 1);
}

}  // namespace
