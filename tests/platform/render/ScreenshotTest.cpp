/*
 * Draws flat coloured squares through the headless backend and checks single pixels of the
 * captured frame, then saves the frame as a PNG, decodes it and compares the two byte for byte.
 * The fixture's 200 by 100 screen and orthographic camera give each world position an exact pixel.
 * Squares have to be placed and turned before the capture, and nothing may change between capture
 * and save, or the two pictures would differ.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/FrameDriver.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "platform/render/HeadlessBackend.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"

using namespace platform;

namespace {

// Reads back an 8-bit RGBA PNG written without filters (what PngFile writes).
Image ReadPng(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> f((std::istreambuf_iterator<char>(in)), {});
    auto u32 = [&](size_t i) { return uint32_t(f[i]) << 24 | uint32_t(f[i + 1]) << 16 | uint32_t(f[i + 2]) << 8 | f[i + 3]; };
    Image img;
    std::vector<uint8_t> packed;
    // Starts after the 8-byte PNG signature. A chunk is a 4-byte length, a 4-byte type, the data
    // and a 4-byte checksum, which is not verified here, so a 13-byte IHDR moves i from 8 to 33.
    for (size_t i = 8; i + 8 <= f.size();) {
        const uint32_t len = u32(i);
        const std::string type(f.begin() + i + 4, f.begin() + i + 8);
        if (type == "IHDR") img = Image(int(u32(i + 8)), int(u32(i + 12)));
        // Image data may be split over several IDAT chunks that form one zlib stream, so they are
        // joined before unpacking.
        if (type == "IDAT") packed.insert(packed.end(), f.begin() + i + 8, f.begin() + i + 8 + len);
        i += 12 + len;
    }
    // A row is one filter byte and then width * 4 bytes of colour: 801 bytes for 200 pixels, 80100
    // for 100 rows. The copy below steps over the filter byte.
    std::vector<uint8_t> raw(size_t(img.width * 4 + 1) * img.height);
    uLongf size = raw.size();
    if (uncompress(raw.data(), &size, packed.data(), packed.size()) != Z_OK) return {};
    for (int y = 0; y < img.height; ++y) std::copy_n(&raw[size_t(y) * (img.width * 4 + 1) + 1], img.width * 4, img.At(0, y));
    return img;
}

class ScreenshotTest : public FrameDriver {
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
    void TearDown() override {
        Screen::SetSize(540, 960);
        FrameDriver::TearDown();
    }
    // The position is the square's centre. It lands on pixel (100 + 10x, 50 - 10y), as rows count
    // downwards: {5, 2} is at (150, 30).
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
    // Compares colour as 0xRRGGBB and leaves alpha out.
    static void ExpectPixel(const Image& img, int x, int y, uint32_t rgb) {
        const uint8_t* p = img.At(x, y);
        const uint32_t got = uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
        EXPECT_EQ(got, rgb) << "at " << x << "," << y;
    }
};

TEST_F(ScreenshotTest, KnownColoursLandAtKnownPixels) {
    Square({-5, 0, 0}, {4, 4}, Color::FromRgb(0xff0000));           // pixels 30..70 × 30..70
    Square({5, 2, 0}, {4, 2}, Color::FromRgb(0x0000ff));            // pixels 130..170 × 20..40
    Square({6, 2, 0}, {2, 2}, Color::FromRgb(0x00ff00), 1);         // drawn over the blue: 150..170 × 20..40
    Square({5, -3, 0}, {2, 2}, Color(1, 1, 1, 0.5f));               // half white over the background
    SpriteRenderer* turned = Square({-5, -3.5f, 0}, {2, 2}, Color::FromRgb(0xffff00));
    turned->transform()->SetLocalEulerZ(45);

    const Image img = HeadlessBackend::Capture();
    ASSERT_EQ(img.width, 200);
    ASSERT_EQ(img.height, 100);
    ExpectPixel(img, 5, 5, 0x204060);        // background
    ExpectPixel(img, 50, 50, 0xff0000);
    ExpectPixel(img, 31, 31, 0xff0000);
    ExpectPixel(img, 28, 50, 0x204060);
    ExpectPixel(img, 140, 30, 0x0000ff);
    ExpectPixel(img, 160, 30, 0x00ff00);     // higher order on top
    // Halves round up: (32 + 255) / 2 = 143.5 gives 0x90, 159.5 gives 0xa0 and 175.5 gives 0xb0.
    ExpectPixel(img, 150, 75, 0x90a0b0);     // (0x20+0xff)/2 ... blended half way
    // A square turned 45 degrees covers its centre and the middle of its sides' extension, not its corners.
    ExpectPixel(img, 50, 85, 0xffff00);
    // Half the diagonal is about 14.1 pixels, so 13 above the centre is inside. The next point is
    // 9 across and 9 up, and 9 + 9 = 18 is outside, though an unturned square would cover it.
    ExpectPixel(img, 50, 85 - 13, 0xffff00);
    ExpectPixel(img, 41, 76, 0x204060);

    const std::string path = (std::filesystem::temp_directory_path() / "tl_screenshot_test.png").string();
    ASSERT_TRUE(World::GetBackend()->SaveScreenshot(path));
    const Image back = ReadPng(path);
    ASSERT_EQ(back.width, 200);
    ASSERT_EQ(back.height, 100);
    EXPECT_EQ(back.rgba, img.rgba);
    std::filesystem::remove(path);
}

TEST_F(ScreenshotTest, ScreenshotToAnUnwritablePathFails) {
    EXPECT_FALSE(World::GetBackend()->SaveScreenshot("/nonexistent-folder/x.png"));
}

}  // namespace
