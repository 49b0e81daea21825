/*
 * Opens real windows and checks widgets by their pixels and by their answer to input. A helper
 * starts the world, queues mouse events and takes screenshots that are read back from file for
 * comparison. The layout tests find where a widget is drawn by hiding it and looking for changed
 * pixels, at three screen shapes. The others click, drag and type through SDL events, stepping the
 * world so the widgets handle them, or compare label pixels with those of missing glyphs. Start
 * comes before everything else, and Stop has to follow even when it failed.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "XServer.h"
#include "core/display/LocalizedLabels.h"
#include "core/table/TableDataManager.h"
#include "platform/input/sdl/SdlTextInput.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIInputField.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "platform/widgets/UILocalization.h"
#include "platform/widgets/UIRoot.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"

using namespace platform;

namespace {

// A window of the given logical size showing the interface; screenshots read back as RGBA pixels.
class WidgetWindow {
public:
    // Returns an empty string on success, otherwise the reason, which the fixtures use to skip the
    // test.
    std::string Start(int w, int h) {
        std::string why;
        if (!XServer::Ensure(&why)) return "no X server: " + why;
        SdlBackend::Options o;
        o.width = w;
        o.height = h;
        auto created = SdlBackend::Create(o, &why);
        if (!created) return "no window: " + why;
        // Ownership moves to the world on the next line; this pointer is valid until Stop.
        backend = created.get();
        World::Start(std::move(created));
        // The language is fixed before the table is loaded and the labels are installed, so the
        // texts don't depend on what an earlier test chose.
        TableDataManager::currentLanguage = TableDataManager::Language::EN;
        TableDataManager::Load_LocalizingTable();
        LocalizedLabels::Install();
        return {};
    }
    // Also works after a failed Start: the surface and the world are then passed over, and the
    // static state is still reset. Pointers are cleared, so a second call frees nothing twice.
    void Stop() {
        if (shot) SDL_FreeSurface(shot);
        shot = nullptr;
        UILocalization::SetSource({}, {});
        TableDataManager::ResetStatics();
        if (backend) World::Shutdown();
        backend = nullptr;
    }
    // Saves a file and loads it again, so the pixels tested are those of the written picture. A
    // given path is kept, a temporary one is removed. If saving or loading fails, the earlier shot
    // stays; otherwise it is freed, and pointers got from Px are no longer valid.
    bool Shoot(const std::string& keep = {}) {
        const std::string path = keep.empty() ? (std::filesystem::temp_directory_path() / ("tl_widget_window_" + std::to_string(getpid()) + ".png")).string() : keep;
        if (!backend->SaveScreenshot(path)) return false;
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (!loaded) return false;
        if (shot) SDL_FreeSurface(shot);
        // A loaded file may have another pixel layout; Px and the comparisons count on four bytes
        // in red, green, blue, alpha order.
        shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (keep.empty()) std::filesystem::remove(path);
        return shot != nullptr;
    }
    // Rounds to the nearest pixel and clamps, so a point off the picture reads its border pixel.
    // Needs a shot taken before.
    const uint8_t* Px(float x, float y) const {
        const int ix = std::clamp(static_cast<int>(std::lround(x)), 0, shot->w - 1);
        const int iy = std::clamp(static_cast<int>(std::lround(y)), 0, shot->h - 1);
        return static_cast<const uint8_t*>(shot->pixels) + iy * shot->pitch + ix * 4;
    }
    // The sum of the three channel differences, from 0 to 765, with alpha left out.
    static int Distance(const uint8_t* a, const uint8_t* b) {
        return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
    }
    void Push(Uint32 type, Vector2 p) {
        SDL_Event e{};
        e.type = type;
        const int x = static_cast<int>(std::lround(p.x)), y = static_cast<int>(std::lround(p.y));
        // Motion and button events use different members of the SDL event union, so only the one
        // matching the type is filled.
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = SDL_GetWindowID(backend->window());
            e.motion.x = x, e.motion.y = y;
            // Says the left button is held, so the motion belongs to a drag.
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.windowID = SDL_GetWindowID(backend->window());
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x, e.button.y = y;
        }
        SDL_PushEvent(&e);
    }

    SdlBackend* backend = nullptr;
    SDL_Surface* shot = nullptr;
};

struct Shape {
    int w, h;
    const char* name;
};

class SampleLayoutWindowTest : public ::testing::TestWithParam<Shape> {
protected:
    void SetUp() override {
        if (const std::string why = window.Start(GetParam().w, GetParam().h); !why.empty()) GTEST_SKIP() << why;
    }
    void TearDown() override { window.Stop(); }
    WidgetWindow window;
};

// Where a widget is drawn: the box of the pixels that change when it is hidden (whatever its art looks like).
struct Box {
    // Starts inside out so the first changed pixel sets all sides. If nothing changed, the width
    // comes out hugely negative and the size checks fail.
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    // x1 is the last changed column, not one past it, so columns 10 to 19 have their centre at 15.
    float cx() const { return (x0 + x1 + 1) * 0.5f; }
    float cy() const { return (y0 + y1 + 1) * 0.5f; }
    int w() const { return x1 - x0 + 1; }
    int h() const { return y1 - y0 + 1; }
};

// The sample keeps its whole 720 × 1280 rectangle on screen: corner buttons (100 units) sit 24 units in from
// the screen's sides, the popup body (600 × 780) at the centre.
TEST_P(SampleLayoutWindowTest, CornersSitAtTheScreenCornersAndThePopupAtTheCentre) {
    const UILayout::Result r = UILayout::Load("Sample");
    ASSERT_TRUE(r) << r.error;
    World::Step();
    if (std::getenv("TL_KEEP_SHOTS")) window.Shoot(std::string("docs/widgets-sample-") + GetParam().name + ".png");
    auto find = [&](const char* path) { return r.root->transform()->Find(path)->gameObject(); };
    // Shoots with the widget shown, hides it, steps, shoots again and shows it. The box of the
    // differing pixels is the part of the widget that can be seen. A failed shot gives the empty
    // box.
    auto drawnBox = [&](const char* path) {
        GameObject* o = find(path);
        Box b;
        if (!window.Shoot()) return b;
        // The pixels are copied because the next Shoot frees this surface.
        std::vector<uint8_t> with(static_cast<const uint8_t*>(window.shot->pixels),
                                  static_cast<const uint8_t*>(window.shot->pixels) + window.shot->h * window.shot->pitch);
        o->SetActive(false);
        World::Step();
        const bool shot = window.Shoot();
        // Shown again before the result of the shot is looked at, so a failure doesn't leave the
        // widget hidden for later boxes.
        o->SetActive(true);
        World::Step();
        if (!shot) return b;
        for (int y = 0; y < window.shot->h; ++y) {
            for (int x = 0; x < window.shot->w; ++x) {
                // Differences below 8 are passed over, so slight colour changes don't widen the
                // box.
                if (WidgetWindow::Distance(&with[static_cast<size_t>(y * window.shot->pitch + x * 4)], window.Px(x, y)) < 8) continue;
                b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y), b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
            }
        }
        return b;
    };
    const float W = static_cast<float>(GetParam().w), H = static_cast<float>(GetParam().h);
    // The view is at least 1280 units high, and higher when the screen is too narrow for 720 units
    // across. A 540 × 1170 screen shows 1560 units, which is 0.75 pixels per unit; the other two
    // shapes also come to 0.75, so a corner button is 75 pixels wide and 18 from the edge.
    const float ppu = H / std::max(1280.f, 720.f * H / W);  // pixels per interface unit
    const float inset = 24 * ppu, side = 100 * ppu;
    const char* corners[] = {"TopLeft", "TopRight", "BottomLeft", "BottomRight"};
    for (int corner = 0; corner < 4; ++corner) {
        // The bits of the index follow the order of the names: 1 is right and top, 2 is left and
        // bottom.
        const bool right = corner & 1, bottom = corner & 2;
        const Box b = drawnBox(corners[corner]);
        SCOPED_TRACE(corners[corner]);
        EXPECT_NEAR(b.cx(), right ? W - inset - side / 2 : inset + side / 2, 4);
        EXPECT_NEAR(b.cy(), bottom ? H - inset - side / 2 : inset + side / 2, 4);
        EXPECT_NEAR(b.w(), side, side * 0.15f);
        EXPECT_NEAR(b.h(), side, side * 0.15f);
    }
    // The body alone: what lies over its edges (title ribbon, close button, the view's content) hidden.
    for (const char* over : {"Popup/Title", "Popup/Close", "Popup/ScrollView"}) find(over)->SetActive(false);
    const Box body = drawnBox("Popup/Body");
    EXPECT_NEAR(body.cx(), W / 2, 4);
    // At 0.75 pixels per unit this is 450 pixels, give or take 27.
    EXPECT_NEAR(body.w(), 600 * ppu, 600 * ppu * 0.06f);
    EXPECT_NEAR(body.cy(), H / 2, 4);
    EXPECT_NEAR(body.h(), 780 * ppu, 780 * ppu * 0.06f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, SampleLayoutWindowTest,
                         ::testing::Values(Shape{540, 960, "9x16"}, Shape{540, 1170, "9x19.5"}, Shape{720, 960, "3x4"}),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             // Test names may hold only letters, digits and underscores, so 9x19.5
                             // becomes 9x19_5.
                             std::replace(n.begin(), n.end(), '.', '_');
                             return n;
                         });

class WidgetWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const std::string why = window.Start(540, 960); !why.empty()) GTEST_SKIP() << why;
    }
    void TearDown() override {
        SdlTextInput::Uninstall();
        window.Stop();
    }
    // The middle of the widget's world corners, seen through its root's camera, as a window pixel.
    Vector2 Pixel(const UIWidget* w) const {
        Vector2 lo, hi;
        w->WorldCorners(lo, hi);
        const Vector2 c = (lo + hi) * 0.5f;
        return UIRoot::Find(w->gameObject())->camera()->WorldToScreen({c.x, c.y, 0});
    }
    WidgetWindow window;
};

TEST_F(WidgetWindowTest, MouseEventsClickAButtonAndDragTheScrollView) {
    UIButton* ok = nullptr;
    UIScrollView* view = nullptr;
    // The callback runs while the layout loads and hands out the components by name, so both
    // pointers are to be used only once the load has succeeded.
    const UILayout::Result r = UILayout::Load("Sample", nullptr, [&](UIBinder& b) {
        ok = b.Get<UIButton>("OkButton");
        view = b.Get<UIScrollView>("ScrollView");
    });
    ASSERT_TRUE(r) << r.error;
    int clicks = 0;
    ok->onClick.push_back([&] { ++clicks; });
    World::Step();
    const Vector2 button = Pixel(ok->GetComponent<UISprite>());
    window.Push(SDL_MOUSEBUTTONDOWN, button);
    ASSERT_TRUE(World::Step());
    window.Push(SDL_MOUSEBUTTONUP, button);
    ASSERT_TRUE(World::Step());
    EXPECT_EQ(clicks, 1);

    const Vector2 start = Pixel(view->gameObject()->GetComponent<UIWidget>());
    window.Push(SDL_MOUSEBUTTONDOWN, start);
    ASSERT_TRUE(World::Step());
    // Eight steps of 15 pixels, one a frame, make a drag of 120 pixels that ends where the button
    // is released.
    for (int i = 1; i <= 8; ++i) {
        window.Push(SDL_MOUSEMOTION, {start.x, start.y - 15.f * i});
        ASSERT_TRUE(World::Step());
    }
    window.Push(SDL_MOUSEBUTTONUP, {start.x, start.y - 120});
    ASSERT_TRUE(World::Step());
    const float ppu = 960.f / 1280;
    // 120 pixels are 160 units at 0.75 pixels per unit. The check asks for more than about 133,
    // which leaves room for the start of the drag.
    EXPECT_GT(view->contentOffset().y, 100 / ppu);  // followed the pointer up (and a little past)
    EXPECT_TRUE(view->dragMoved());
    // Dragging the view must not count as another click on the button.
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetWindowTest, WindowTextInputReachesTheFocusedField) {
    SdlTextInput::Install();
    Scene& scene = Scene::Current();
    GameObject* rootObject = scene.CreateObject("UI Root");
    rootObject->AddComponent<Camera>()->SetOrthographicSize(1);
    rootObject->AddComponent<UIRoot>();
    GameObject* fieldObject = scene.CreateObject("Field", rootObject->transform());
    fieldObject->AddComponent<UISprite>()->SetSize({400, 80});
    scene.CreateObject("Label", fieldObject->transform())->AddComponent<UILabel>();
    auto* field = fieldObject->AddComponent<UIInputField>();
    World::Step();
    // The field lies at the root's origin, which is the centre of the 540 × 960 window.
    window.Push(SDL_MOUSEBUTTONDOWN, {270, 480});
    window.Push(SDL_MOUSEBUTTONUP, {270, 480});
    ASSERT_TRUE(World::Step());
    // The text event names no field, so without the focus the typed text would have nowhere to go.
    ASSERT_TRUE(field->focused());
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = SDL_GetWindowID(window.backend->window());
    SDL_strlcpy(e.text.text, "안녕 hi", sizeof(e.text.text));
    SDL_PushEvent(&e);
    SDL_Event back{};
    back.type = SDL_KEYDOWN;
    back.key.windowID = e.text.windowID;
    back.key.keysym.sym = SDLK_BACKSPACE;
    back.key.keysym.scancode = SDL_SCANCODE_BACKSPACE;
    back.key.state = SDL_PRESSED;
    // The text gets its own frame before the backspace is queued, so there is a last letter to
    // delete; only the i may go.
    ASSERT_TRUE(World::Step());
    SDL_PushEvent(&back);
    ASSERT_TRUE(World::Step());
    EXPECT_EQ(field->value(), "안녕 h");
}

// Korean and Japanese labels draw their glyphs: their pixels differ from a label of characters no font has
// (the font's missing-glyph boxes).
TEST_F(WidgetWindowTest, KoreanAndJapaneseLabelsDrawGlyphsNotBoxes) {
    Scene& scene = Scene::Current();
    GameObject* rootObject = scene.CreateObject("UI Root");
    auto* cam = rootObject->AddComponent<Camera>();
    cam->SetOrthographicSize(1);
    cam->SetClears(true);
    cam->SetBackgroundColor(Color::black());
    rootObject->AddComponent<UIRoot>();
    const char* texts[] = {"\xF3\xBF\xBF\xBD\xF3\xBF\xBF\xBC\xF3\xBF\xBF\xBB", "한국어", "日本語"};
    // In interface units: at 0.75 pixels per unit the labels are centred on rows 255, 480 and 705,
    // far enough apart for regions 80 rows high.
    const float ys[] = {300, 0, -300};
    for (int i = 0; i < 3; ++i) {
        GameObject* o = scene.CreateObject("Label", rootObject->transform());
        o->transform()->SetLocalPosition({0, ys[i], 0});
        auto* l = o->AddComponent<UILabel>();
        l->SetSize({600, 120});
        l->SetFontSize(96);
        l->SetText(texts[i]);
    }
    World::Step();
    ASSERT_TRUE(window.Shoot());
    const float ppu = 960.f / 1280;
    // Reads a 240 × 80 pixel region around a label's centre as ones and zeros. All regions are
    // read in the same order, so two of them can be compared index by index.
    auto region = [&](float y, int dx, int dy) {
        std::vector<int> lit;
        for (int py = -40; py < 40; ++py) {
            for (int px = -120; px < 120; ++px) lit.push_back(window.Px(270 + px + dx, 480 - y * ppu + py + dy)[0] > 128);
        }
        return lit;
    };
    auto differing = [](const std::vector<int>& a, const std::vector<int>& b) {
        int n = 0;
        for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
        return n;
    };
    const std::vector<int> boxes = region(300, 0, 0);
    int lit = 0;
    for (int v : boxes) lit += v;
    // A blank reference would differ from any drawn label and make the comparison worthless.
    ASSERT_GT(lit, 50) << "the missing-glyph label draws something to compare with";
    for (float y : {0.f, -300.f}) {
        // More than 600 of the 19200 pixels must differ from the boxes.
        EXPECT_GT(differing(region(y, 0, 0), boxes), 600) << "label at " << y;
        int litHere = 0;
        for (int v : region(y, 0, 0)) litHere += v;
        // A blank label would also differ from the boxes, so the label must have lit pixels of its
        // own.
        EXPECT_GT(litHere, 300) << "label at " << y;
    }
}

}  // namespace
