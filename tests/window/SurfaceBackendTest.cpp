/*
 * Draws lists of draw items, and one small scene, through the SDL surface backend and checks
 * single pixels of the result. The draw tests build items in pixel terms, submit them and read
 * back a captured image, either at known points, by counting lit pixels, or as the ink of a text.
 * The text tests also compare that ink with the font's missing-glyph picture and with the measured
 * sizes. The scene test sets up a camera and coloured squares instead, then checks that the
 * capture and the screenshot file hold the same colours.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "support/FrameDriver.h"
#include "support/ScreenList.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteBook.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMetrics.h"
#include "platform/render/sdl/SdlFonts.h"
#include "platform/render/sdl/SdlSurfaceBackend.h"

using namespace platform;

namespace {

// Packs a pixel as 0xRRGGBB and drops its alpha, so results compare directly with hex colour
// literals.
uint32_t Rgb(const Image& img, int x, int y) {
    const uint8_t* p = img.At(x, y);
    return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
}

// Compares channel by channel, because packed values can't be subtracted as they are: 0x204060 and
// 0x214060 differ by 65536 as numbers but by only 1 in red.
bool Near(uint32_t a, uint32_t b, int tolerance = 3) {
    for (int s : {16, 8, 0}) {
        if (std::abs(int((a >> s) & 0xff) - int((b >> s) & 0xff)) > tolerance) return false;
    }
    return true;
}

// Draws draw items straight to a surface: one pass over a width × height screen where a world unit is one
// pixel and world (x, y) is the pixel column x, row height - y.
class SurfaceDraw : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        backend = SdlSurfaceBackend::Create(&why);
        ASSERT_NE(backend, nullptr) << why;
    }
    // Each call submits a fresh list, so the captured image shows these items alone. The height
    // given here must match the one given to At, or rows are flipped about the wrong line.
    Image Draw(const std::vector<DrawItem>& items, int width = 200, int height = 100) {
        backend->Submit(ScreenList(width, height, items));
        return backend->Capture();
    }
    // Turns a pixel position into a world position by flipping the row: At(40, 80) on a 100 pixel
    // high screen is world (40, 20).
    static Vector2 At(float x, float y, int height = 100) { return {x, height - y}; }
    static DrawItem Sprite(const std::string& name, Vector2 center, Vector2 size) {
        DrawItem d;
        d.name = name;
        d.center = center;
        d.size = size;
        return d;
    }
    // Counts pixels whose red is above 127 in a half-open box: x1 and y1 are left out, so two
    // boxes sharing an edge count no pixel twice. Looking at red alone is enough for white shapes
    // on black.
    static int Lit(const Image& img, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += img.At(x, y)[0] > 127;
        return n;
    }
    std::unique_ptr<SdlSurfaceBackend> backend;
};

TEST_F(SurfaceDraw, ANineSliceKeepsItsCornersAndStretchesItsMiddle) {
    const Image& picture = SpriteBook::Get("UI_Panel_Popup");
    // The points sampled below reach b - 2 and use the fixed offsets 3 and 4, so the border has to
    // be wide enough to hold them all inside the corner.
    ASSERT_GT(picture.sliceBorder, 8);
    const int b = picture.sliceBorder;
    // 180 × 100 pixels from x 10, y 0: wider and taller than the picture, so the corners are copied 1:1.
    const Image img = Draw({Sprite("UI_Panel_Popup", At(100, 50), {180, 100})});
    for (const auto& [px, py] : {std::pair{b / 2, b / 2}, {3, b - 2}, {b - 2, 4}}) {
        const uint8_t* p = picture.At(px, py);
        // The same point counted from the picture's last column and row. The panel covers columns
        // 10 to 189 and rows 0 to 99, so it should land at 189 - px, 99 - py on the screen.
        const uint8_t* q = picture.At(picture.width - 1 - px, picture.height - 1 - py);
        const Color over = {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
        const Color over2 = {q[0] / 255.f, q[1] / 255.f, q[2] / 255.f, q[3] / 255.f};
        // What a partly transparent pixel becomes over the black background: each channel times
        // alpha. A channel of 200 at alpha 0.5 is expected as 100.
        auto onBlack = [](const Color& c) {
            return uint32_t(std::lround(c.r * c.a * 255)) << 16 | uint32_t(std::lround(c.g * c.a * 255)) << 8 |
                   uint32_t(std::lround(c.b * c.a * 255));
        };
        EXPECT_TRUE(Near(Rgb(img, 10 + px, py), onBlack(over), 4)) << "top left corner at " << px << "," << py;
        EXPECT_TRUE(Near(Rgb(img, 189 - px, 99 - py), onBlack(over2), 4)) << "bottom right corner at " << px << "," << py;
    }
    // The middle is the picture's middle, stretched.
    EXPECT_TRUE(Near(Rgb(img, 100, 50), Rgb(picture, picture.width / 2, picture.height / 2), 6));
}

TEST_F(SurfaceDraw, FillsShowTheirShareFromTheirStartingSide) {
    struct Case {
        FillMethod method;
        float amount;
        bool invert;
    };
    const Case cases[] = {
        {FillMethod::Horizontal, 0.25f, false}, {FillMethod::Horizontal, 0.5f, false}, {FillMethod::Horizontal, 1, false},
        {FillMethod::Vertical, 0.25f, false},   {FillMethod::Vertical, 0.5f, false},   {FillMethod::Vertical, 1, false},
        {FillMethod::Radial360, 0.25f, false},  {FillMethod::Radial360, 0.5f, false},  {FillMethod::Radial360, 1, false},
        {FillMethod::Horizontal, 0.25f, true},  {FillMethod::Vertical, 0.25f, true},   {FillMethod::Radial360, 0.25f, true},
    };
    // An 80 × 80 white square over pixels 60..140 × 10..90.
    for (const Case& c : cases) {
        DrawItem d = Sprite("square", At(100, 50), {80, 80});
        d.fill = c.method;
        d.fillAmount = c.amount;
        d.fillInvert = c.invert;
        const Image img = Draw({d});
        const std::string what = "method " + std::to_string(int(c.method)) + " amount " + std::to_string(c.amount) +
                                 (c.invert ? " inverted" : "");
        // A quarter of the 80 × 80 square is 1600 pixels, give or take 192. Inverting changes the
        // side the fill starts from, not its share, so the same count is expected.
        EXPECT_NEAR(Lit(img, 0, 0, 200, 100), c.amount * 6400, 6400 * 0.03) << what;
        // The halves meet at the square's centre, column 100 and row 50.
        const int left = Lit(img, 60, 10, 100, 90), right = Lit(img, 100, 10, 140, 90);
        const int top = Lit(img, 60, 10, 140, 50), bottom = Lit(img, 60, 50, 140, 90);
        // A full fill lights both halves, so there is no dark side to check.
        if (c.amount == 1) continue;
        switch (c.method) {
            case FillMethod::Horizontal:
                // Starts at the left, or at the right when inverted. Even a half fill ends exactly
                // at column 100, so the far half must hold no lit pixel at all.
                EXPECT_EQ(c.invert ? left : right, 0) << what;
                break;
            case FillMethod::Vertical:
                // Starts at the bottom, or at the top when inverted, so the opposite half stays
                // dark.
                EXPECT_EQ(c.invert ? bottom : top, 0) << what;
                break;
            // Up to 39 of the 3200 pixels in a half may be lit, which leaves room for the boundary
            // that runs along the middle.
            default:
                // Clockwise from the top: a quarter is the top right quarter, a half the right half.
                EXPECT_LT(c.invert ? right : left, 40) << what;
                // Inverted, a quarter is the top left one, so the bottom half is dark either way.
                if (c.amount == 0.25f) {
                    EXPECT_LT(bottom, 40) << what;
                }
                break;
        }
    }
}

TEST_F(SurfaceDraw, GrayDrawsEqualChannelsWherePlainIsColoured) {
    DrawItem plain = Sprite("Item_Normal_red", At(50, 50), {80, 80});
    DrawItem gray = plain;
    gray.center = At(150, 50);
    gray.gray = true;
    const Image img = Draw({plain, gray});
    const uint8_t* p = img.At(50, 55);
    // Shows that the picture is clearly red when drawn plainly; without this the equal channels
    // below would prove nothing.
    EXPECT_GT(p[0], p[1] + 60);
    int checked = 0;
    for (int y = 15; y < 85; y += 5) {
        for (int x = 115; x < 185; x += 5) {
            const uint8_t* g = img.At(x, y);
            EXPECT_LE(std::abs(g[0] - g[1]), 1) << x << "," << y;
            EXPECT_LE(std::abs(g[1] - g[2]), 1) << x << "," << y;
            // Black background has equal channels too and would pass unnoticed, so visible samples
            // are counted: over 50 of the 14 × 14 = 196 must be brighter than 20.
            checked += g[0] > 20;
        }
    }
    EXPECT_GT(checked, 50);
}

TEST_F(SurfaceDraw, ClippedItemsStayInsideTheirRectangle) {
    // The rectangle's own size fills the whole screen, so any black pixel around 40..120 × 20..80
    // is black because of the clip.
    DrawItem rect;
    rect.kind = DrawItem::Kind::Rect;
    rect.center = At(100, 50);
    rect.size = {200, 100};
    rect.clipped = true;
    // The corners are the smallest and largest world values, and y is flipped: pixel row 80 gives
    // the lower y of 20, and row 20 the upper y of 80.
    rect.clipMin = At(40, 80);  // pixels 40..120 × 20..80
    rect.clipMax = At(120, 20);
    // Covers columns 130 to 190 while its clip begins at 150: column 145 is inside the sprite but
    // cut away, column 155 is left.
    DrawItem sprite = Sprite("square", At(160, 50), {60, 60});
    sprite.color = Color::FromRgb(0x00ff00);
    sprite.clipped = true;
    sprite.clipMin = At(150, 100);
    sprite.clipMax = At(200, 0);
    const Image img = Draw({rect, sprite});
    EXPECT_EQ(Rgb(img, 41, 21), 0xffffffu);
    EXPECT_EQ(Rgb(img, 119, 79), 0xffffffu);
    EXPECT_EQ(Rgb(img, 39, 50), 0u);
    EXPECT_EQ(Rgb(img, 121, 50), 0u);
    EXPECT_EQ(Rgb(img, 80, 19), 0u);
    EXPECT_EQ(Rgb(img, 80, 81), 0u);
    EXPECT_EQ(Rgb(img, 155, 50), 0x00ff00u);
    EXPECT_EQ(Rgb(img, 145, 50), 0u) << "the sprite's left part lies outside its clip";
}

TEST_F(SurfaceDraw, AMeshTriangleCoversItsPixelsInItsColours) {
    MeshData mesh;
    // The base lies on row 90 and the tip on row 10. Each side moves in one pixel per row, so row
    // 88 spans columns 22 to 178 and row 12 only 98 to 102; the points below sit just inside those
    // spans.
    mesh.positions = {At(20, 90), At(180, 90), At(100, 10)};
    mesh.colors = {Color::FromRgb(0xff0000), Color::FromRgb(0xff0000), Color::FromRgb(0xff0000)};
    mesh.indices = {0, 1, 2};
    DrawItem d;
    d.kind = DrawItem::Kind::Mesh;
    // The item holds a pointer, so the changes made to the mesh further down show in the next Draw
    // without touching the item. The mesh must outlive every draw that uses it.
    d.mesh = &mesh;
    const Image img = Draw({d});
    EXPECT_EQ(Rgb(img, 100, 60), 0xff0000u);
    EXPECT_EQ(Rgb(img, 30, 88), 0xff0000u);
    EXPECT_EQ(Rgb(img, 100, 12), 0xff0000u);
    EXPECT_EQ(Rgb(img, 30, 20), 0u);
    EXPECT_EQ(Rgb(img, 170, 20), 0u);
    EXPECT_EQ(Rgb(img, 100, 95), 0u);
    // A textured mesh samples the sprite: the square's white.
    mesh.texture = "square";
    mesh.uvs = {{0, 0}, {1, 0}, {0.5f, 1}};
    // Without vertex colours the texture should show untinted, so the red from before must be
    // gone.
    mesh.colors.clear();
    EXPECT_EQ(Rgb(Draw({d}), 100, 60), 0xffffffu);
    // A band's texture running past 1 along its length still draws (the renderer refuses such coordinates).
    mesh.uvs = {{0, 0}, {3.5f, 0}, {1.75f, 1}};
    EXPECT_EQ(Rgb(Draw({d}), 100, 60), 0xffffffu);
}

// The ink of a text drawn white on black, and its bounding box.
struct Ink {
    // Row by row over the bounding box only, not the whole image: the pixel at column x, row y of
    // the box is at y * (x1 - x0 + 1) + x.
    std::vector<bool> mask;
    // An inside-out box, so the first ink pixel sets all four sides. With no ink it stays inside
    // out.
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
    int count = 0;
};
// Takes two passes, because the mask's row width is known only once the whole box has been found.
// A pixel counts as ink from a red value of 128.
Ink InkOf(const Image& img) {
    Ink ink;
    for (int y = 0; y < img.height; ++y) {
        for (int x = 0; x < img.width; ++x) {
            if (img.At(x, y)[0] < 128) continue;
            ink.x0 = std::min(ink.x0, x), ink.x1 = std::max(ink.x1, x);
            ink.y0 = std::min(ink.y0, y), ink.y1 = std::max(ink.y1, y);
        }
    }
    // On a blank image y0 is above y1, so nothing runs and the mask stays empty with a count of 0.
    for (int y = ink.y0; y <= ink.y1; ++y)
        for (int x = ink.x0; x <= ink.x1; ++x) ink.mask.push_back(img.At(x, y)[0] >= 128), ink.count += ink.mask.back();
    return ink;
}

TEST_F(SurfaceDraw, KoreanAndJapaneseTextDrawsGlyphsNotMissingGlyphBoxes) {
    for (const char* text : {"\xed\x95\x9c\xea\xb5\xad\xec\x96\xb4", "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e"}) {  // 한국어, 日本語
        DrawItem d;
        d.kind = DrawItem::Kind::Text;
        d.name = text;
        d.center = At(150, 50, 100);
        d.size = {1, 1};
        d.fontSize = 64;
        const Ink drawn = InkOf(Draw({d}, 300, 100));
        // Stops on a blank drawing before its box is used to index the mask.
        ASSERT_GT(drawn.count, 200) << text;
        // The same face's missing-glyph rendering of three characters no font has.
        SdlFonts fonts;
        // The face has to be the one picked for this text, at the same size, so that boxes in the
        // drawn text would look like the boxes made here.
        TTF_Font* face = fonts.Get(SdlFonts::Pick("", text), 64);
        ASSERT_NE(face, nullptr);
        SDL_Surface* s = TTF_RenderUTF8_Blended(face, "\xee\x80\x80\xee\x80\x81\xee\x80\x82", SDL_Color{255, 255, 255, 255});
        ASSERT_NE(s, nullptr);
        // Fixes the byte order to red, green, blue, alpha, which the copy into the image and the
        // alpha lookup below rely on.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        Image boxes(rgba->w, rgba->h);
        // Copies row by row because a surface's pitch can be larger than its width times four.
        for (int y = 0; y < rgba->h; ++y) std::memcpy(boxes.At(0, y), static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch, rgba->w * 4);
        SDL_FreeSurface(rgba);
        // Blended text has its colour set throughout and its shape in alpha, while InkOf reads
        // red, so alpha is moved there first.
        for (size_t i = 0; i < boxes.rgba.size(); i += 4) boxes.rgba[i] = boxes.rgba[i + 3];  // coverage as red
        const Ink missing = InkOf(boxes);
        ASSERT_GT(missing.count, 0);
        int differ = 0;
        // Compares only the part the two boxes share, laid over each other at their top left
        // corners. Each mask is still indexed with its own row width.
        const int w = std::min(drawn.x1 - drawn.x0, missing.x1 - missing.x0) + 1;
        const int h = std::min(drawn.y1 - drawn.y0, missing.y1 - missing.y0) + 1;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                differ += drawn.mask[y * (drawn.x1 - drawn.x0 + 1) + x] != missing.mask[y * (missing.x1 - missing.x0 + 1) + x];
        EXPECT_GT(differ, drawn.count / 4) << text << " looks like missing-glyph boxes";
        // Three different glyphs: the thirds of the ink differ from each other.
        const int third = (drawn.x1 - drawn.x0 + 1) / 3;
        auto cell = [&](int k) {
            std::vector<bool> c;
            for (int y = 0; y <= drawn.y1 - drawn.y0; ++y)
                for (int x = 0; x < third; ++x) c.push_back(drawn.mask[y * (drawn.x1 - drawn.x0 + 1) + k * third + x]);
            return c;
        };
        EXPECT_NE(cell(0), cell(1)) << text;
        EXPECT_NE(cell(1), cell(2)) << text;
    }
}

TEST_F(SurfaceDraw, TextMeasuresAsItIsDrawnAndWrapsWhereTheMeasureSays) {
    const std::string text = "Collect twelve red pieces";
    const float fontSize = 30;
    const Vector2 one = TextMetrics::Measure(text, fontSize);
    EXPECT_FLOAT_EQ(one.y, fontSize);
    DrawItem d;
    d.kind = DrawItem::Kind::Text;
    d.name = text;
    d.center = At(200, 60, 120);
    d.size = {1, 1};
    d.fontSize = fontSize;
    const Ink single = InkOf(Draw({d}, 400, 120));
    // Ink is not exactly as wide as the measure, which may include space beside the outer letters,
    // so 6 percent is allowed.
    EXPECT_NEAR(single.x1 - single.x0 + 1, one.x, one.x * 0.06);

    // Too narrow for the whole text on one line but enough for two, so the measured height must be
    // 2 × 30 = 60.
    d.wrapWidth = one.x * 0.6f;
    const Vector2 wrapped = TextMetrics::Measure(text, fontSize, d.wrapWidth);
    EXPECT_FLOAT_EQ(wrapped.y, 2 * fontSize);
    EXPECT_LE(wrapped.x, d.wrapWidth);
    const Ink two = InkOf(Draw({d}, 400, 120));
    EXPECT_LE(two.x1 - two.x0 + 1, d.wrapWidth + 2);
    // The ink has to be more than 42 pixels tall, well above the 30 measured for one line.
    EXPECT_GT(two.y1 - two.y0, fontSize * 1.4f) << "two lines of ink";

    // An outline draws its colour around the glyphs.
    d.wrapWidth = 0;
    d.outlineWidth = 3;
    d.outlineColor = Color::FromRgb(0x0000ff);
    const Image outlined = Draw({d}, 400, 120);
    int blue = 0;
    // Low red leaves out the white glyphs and high blue leaves out the black background, so only
    // the outline is counted.
    for (size_t i = 0; i < outlined.rgba.size(); i += 4) blue += outlined.rgba[i + 2] > 200 && outlined.rgba[i] < 60;
    EXPECT_GT(blue, 300);
}

// The scene through the surface backend: cameras, sprites, order, rotation and blending land where they should,
// and the screenshot file holds the same picture.
class SurfaceScene : public FrameDriver {
protected:
    void SetUp() override {
        FrameDriver::SetUp();
        Screen::SetSize(200, 100);
        GameObject* c = MakeObject("camera");
        Camera* cam = c->AddComponent<Camera>();
        cam->SetOrthographicSize(5);  // 10 units over 100 px: 10 px per unit; x from -10 to 10
        cam->SetClears(true);
        cam->SetBackgroundColor(Color::FromRgb(0x204060));
    }
    // The screen size is static and outlives the test, so 200 × 100 must not be left behind for
    // the next one.
    void TearDown() override {
        Screen::SetSize(540, 960);
        FrameDriver::TearDown();
    }
    // Takes world units with y pointing up and (0, 0) at pixel (100, 50). At 10 pixels per unit, a
    // square at (-5, -3.5) is centred on pixel (50, 85).
    SpriteRenderer* Square(Vector3 at, Vector2 size, Color color, int order = 0) {
        GameObject* o = MakeObject("sq");
        o->transform()->SetPosition(at);
        auto* sr = o->AddComponent<SpriteRenderer>();
        sr->SetSprite("square");
        sr->SetSize(size);
        sr->SetColor(color);
        sr->SetSortingOrder(order);
        return sr;
    }
};

TEST_F(SurfaceScene, KnownColoursLandAtKnownPixelsAndTheScreenshotMatches) {
    Square({-5, 0, 0}, {4, 4}, Color::FromRgb(0xff0000));    // pixels 30..70 × 30..70
    Square({5, 2, 0}, {4, 2}, Color::FromRgb(0x0000ff));     // pixels 130..170 × 20..40
    Square({6, 2, 0}, {2, 2}, Color::FromRgb(0x00ff00), 1);  // drawn over the blue: 150..170 × 20..40
    Square({5, -3, 0}, {2, 2}, Color(1, 1, 1, 0.5f));        // half white over the background
    SpriteRenderer* turned = Square({-5, -3.5f, 0}, {2, 2}, Color::FromRgb(0xffff00));
    turned->transform()->SetLocalEulerZ(45);

    std::string why;
    auto backend = SdlSurfaceBackend::Create(&why);
    ASSERT_NE(backend, nullptr) << why;
    const std::string path = (std::filesystem::temp_directory_path() / "tl_surface_screenshot_test.png").string();
    // No item list is submitted here: both the screenshot and the capture have to show the current
    // scene by themselves.
    ASSERT_TRUE(backend->SaveScreenshot(path));
    const Image img = backend->Capture();
    ASSERT_EQ(img.width, 200);
    ASSERT_EQ(img.height, 100);
    EXPECT_EQ(Rgb(img, 5, 5), 0x204060u);
    EXPECT_EQ(Rgb(img, 50, 50), 0xff0000u);
    // One pixel inside the edge at 30; the next check lies two pixels outside it.
    EXPECT_EQ(Rgb(img, 31, 31), 0xff0000u);
    EXPECT_EQ(Rgb(img, 28, 50), 0x204060u);
    EXPECT_EQ(Rgb(img, 140, 30), 0x0000ffu);
    EXPECT_EQ(Rgb(img, 160, 30), 0x00ff00u);  // higher order on top
    // Half white over the background is the mean of each channel with 255: red 32 gives 143.5,
    // about 0x90. The tolerance takes up the rounding.
    EXPECT_TRUE(Near(Rgb(img, 150, 75), 0x90a0b0)) << std::hex << Rgb(img, 150, 75);
    // A square turned 45 degrees covers its centre and the middle of its sides' extension, not its corners.
    EXPECT_EQ(Rgb(img, 50, 85), 0xffff00u);
    // The half diagonal is about 14.1 pixels, so 12 above the centre is covered though an unturned
    // square would end at 10. The next point is 9 across and 9 up, inside an unturned square but
    // outside this one.
    EXPECT_EQ(Rgb(img, 50, 85 - 12), 0xffff00u);
    EXPECT_EQ(Rgb(img, 41, 76), 0x204060u);

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* back = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(back->w, 200);
    ASSERT_EQ(back->h, 100);
    int same = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) same += std::memcmp(static_cast<uint8_t*>(back->pixels) + y * back->pitch + x * 4, img.At(x, y), 3) == 0;
    SDL_FreeSurface(back);
    EXPECT_EQ(same, 200 * 100);
    std::filesystem::remove(path);
    // A file that can't be written must be reported as false.
    EXPECT_FALSE(backend->SaveScreenshot("/nonexistent-folder/x.png"));
}

}  // namespace
