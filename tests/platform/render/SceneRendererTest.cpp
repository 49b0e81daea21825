/*
 * Checks how the renderer turns the scene into a list of draw passes, and how cameras map between
 * screen and world. A test places cameras and sprites through the helpers, calls Build and
 * compares the names in each pass, since a sprite's item carries its sprite name and a text's item
 * its text. Each camera that is shown gives one pass, holding the visible items of its groups in
 * drawing order. No frame has to be stepped for Build to see a change.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/FrameDriver.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/ClipRect.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"

using namespace platform;
using ::testing::ElementsAre;

namespace {

class SceneRendererTest : public FrameDriver {
protected:
    void SetUp() override {
        FrameDriver::SetUp();
        // The pixel numbers in the camera test depend on this size.
        Screen::SetSize(540, 960);
    }
    Camera* MakeCamera(const char* name, float depth, uint32_t mask, Vector3 at = {}) {
        GameObject* o = MakeObject(name);
        o->transform()->SetPosition(at);
        Camera* c = o->AddComponent<Camera>();
        c->SetDepth(depth);
        c->SetCullingMask(mask);
        return c;
    }
    // The name serves both the object and its sprite, so it identifies the item in a pass; an
    // empty name leaves the renderer without a sprite.
    SpriteRenderer* MakeSprite(const char* name, int layer, int order, float z = 0, RenderGroup g = Board) {
        GameObject* o = MakeObject(name);
        o->transform()->SetPosition({0, 0, z});
        auto* sr = o->AddComponent<SpriteRenderer>();
        sr->SetSprite(name);
        sr->SetSortingLayer(layer);
        sr->SetSortingOrder(order);
        sr->SetGroup(g);
        return sr;
    }
    static std::vector<std::string> Names(const DrawPass& pass) {
        std::vector<std::string> out;
        for (const DrawItem& d : pass.items) out.push_back(d.name);
        return out;
    }
    DrawList Build() {
        DrawList list;
        renderer.Build(list);
        return list;
    }
    SceneRenderer renderer;
};

TEST_F(SceneRendererTest, ItemsSortByLayerThenOrderThenFartherZThenSceneOrder) {
    MakeCamera("cam", 0, AllGroups);
    MakeSprite("top", 2, 0);
    MakeSprite("orderHigh", 1, 5);
    MakeSprite("near", 1, 1, -1.f);
    MakeSprite("far", 1, 1, 2.f);
    MakeSprite("tieFirst", 1, 1, 0.f);
    MakeSprite("tieSecond", 1, 1, 0.f);
    MakeSprite("tieThird", 1, 1, -0.f);  // minus zero is zero: still a tie
    MakeSprite("nearest", 1, 1, -2.5f);
    MakeSprite("orderBelow", 1, -3, -7.f);
    MakeSprite("bottom", -1, 100);
    const DrawList list = Build();
    ASSERT_EQ(list.passes.size(), 1u);
    // Layer wins over all else: "bottom" is first in spite of its order of 100. Order comes next,
    // so "orderBelow" with -3 precedes "far" although its z of -7 is the nearest. Within order 1 a
    // larger z is farther and drawn earlier: 2, then the three at 0, then -1, then -2.5. The ties
    // keep the order in which they were made.
    EXPECT_THAT(Names(list.passes[0]), ElementsAre("bottom", "orderBelow", "far", "tieFirst", "tieSecond", "tieThird",
                                                   "near", "nearest", "orderHigh", "top"));
}

TEST_F(SceneRendererTest, HiddenDisabledEmptyAndTransparentRenderersAreLeftOut) {
    MakeCamera("cam", 0, AllGroups);
    MakeSprite("shown", 0, 0);
    MakeSprite("hiddenObject", 0, 0)->gameObject()->SetActive(false);
    MakeSprite("disabled", 0, 0)->SetEnabled(false);
    // Fully transparent sprites are dropped from the list, not drawn with no effect.
    MakeSprite("clear", 0, 0)->SetAlpha(0);
    MakeSprite("", 0, 0);
    GameObject* parent = MakeObject("parent");
    GameObject* child = MakeObject("child", parent->transform());
    // The child and its renderer are both on; only the parent's state leaves it out.
    child->AddComponent<SpriteRenderer>()->SetSprite("underHiddenParent");
    parent->SetActive(false);
    EXPECT_THAT(Names(Build().passes[0]), ElementsAre("shown"));
}

TEST_F(SceneRendererTest, CamerasDrawInDepthOrderAndCullByGroup) {
    // Made before the camera of lower depth, so creation order would give the wrong passes.
    MakeCamera("ui", 5, Interface);
    MakeCamera("board", 1, Board | World);
    MakeSprite("tile", 0, 0, 0, Board);
    MakeSprite("map", 0, 0, 0, World);
    MakeSprite("button", 0, 0, 0, Interface);
    GameObject* label = MakeObject("label");
    // No group is set here, yet the text lands in the Interface pass.
    label->AddComponent<TextRenderer>()->SetText("moves");
    const DrawList list = Build();
    ASSERT_EQ(list.passes.size(), 2u);
    EXPECT_THAT(Names(list.passes[0]), ElementsAre("tile", "map"));
    EXPECT_THAT(Names(list.passes[1]), ElementsAre("button", "moves"));
    EXPECT_EQ(list.passes[1].items[1].kind, DrawItem::Kind::Text);
}

// An item two cameras show is whole in both passes, frame after frame (the last pass takes it over).
TEST_F(SceneRendererTest, AnItemShownByTwoCamerasIsWholeInBothFrameAfterFrame) {
    MakeCamera("back", 1, Board);
    MakeCamera("front", 2, Board | Interface);
    // Too long for the small buffer inside common std::string types, so a name moved out in one
    // pass would turn up empty in the other.
    MakeSprite("Item_Normal_Red_with_a_long_name", 0, 1, 0, Board);
    MakeSprite("button", 0, 0, 0, Interface);
    // One list serves all three builds, so items or passes left from an earlier frame would show.
    DrawList list;
    for (int frame = 0; frame < 3; ++frame) {
        renderer.Build(list);
        ASSERT_EQ(list.passes.size(), 2u);
        EXPECT_THAT(Names(list.passes[0]), ElementsAre("Item_Normal_Red_with_a_long_name")) << frame;
        EXPECT_THAT(Names(list.passes[1]), ElementsAre("button", "Item_Normal_Red_with_a_long_name")) << frame;
    }
}

TEST_F(SceneRendererTest, ItemsCarryTheWorldTransformOfTheirObject) {
    MakeCamera("cam", 0, AllGroups);
    GameObject* parent = MakeObject("parent");
    parent->transform()->SetPosition({1, 2, 0});
    parent->transform()->SetLocalEulerZ(90);
    parent->transform()->SetLocalScale({2, 2, 1});
    GameObject* child = MakeObject("child", parent->transform());
    child->transform()->SetLocalPosition({1, 0, 0});
    child->transform()->SetLocalScale({1, 0.5f, 1});
    auto* sr = child->AddComponent<SpriteRenderer>();
    sr->SetSprite("square");
    sr->SetSize({1, 1});
    sr->SetFlipX(true);
    // Copied, because the list Build returns is gone at the end of this statement.
    const DrawItem d = Build().passes[0].items.at(0);
    EXPECT_NEAR(d.center.x, 1, 1e-5);
    // The local (1, 0) doubles to (2, 0), turns by 90 degrees to (0, 2) and moves by (1, 2) to (1,
    // 4).
    EXPECT_NEAR(d.center.y, 4, 1e-5);
    EXPECT_NEAR(d.rotation, 90, 1e-5);
    EXPECT_NEAR(d.size.x, -2, 1e-5);  // flipped
    // The height is 1 x 0.5 x 2 = 1. The width is 1 x 1 x 2 = 2, and the flip is carried as its
    // minus sign.
    EXPECT_NEAR(d.size.y, 1, 1e-5);
}

TEST_F(SceneRendererTest, CameraMapsScreenAndWorldBothWays) {
    Camera* cam = MakeCamera("cam", 0, AllGroups, {2.88f, -2.88f, -10});
    cam->SetOrthographicSize(4.8f);  // 9.6 units over 960 px: 0.01 units per pixel
    EXPECT_FLOAT_EQ(cam->UnitsPerPixel(), 0.01f);
    // Half of 540 x 960, so the middle of the screen falls on the camera's own position.
    const Vector2 centre = cam->ScreenToWorld({270, 480});
    EXPECT_NEAR(centre.x, 2.88f, 1e-5);
    EXPECT_NEAR(centre.y, -2.88f, 1e-5);
    // Screen y grows downwards from the top left corner. That corner lies 270 px left of the
    // middle and 480 px above it, which is 2.7 and 4.8 units.
    const Vector2 topLeft = cam->ScreenToWorld({0, 0});
    EXPECT_NEAR(topLeft.x, 2.88f - 2.7f, 1e-4);
    EXPECT_NEAR(topLeft.y, -2.88f + 4.8f, 1e-4);
    const Vector2 back = cam->WorldToScreen({3.5f, -1.0f, 0});
    const Vector2 again = cam->ScreenToWorld(back);
    EXPECT_NEAR(again.x, 3.5f, 1e-4);
    EXPECT_NEAR(again.y, -1.0f, 1e-4);
    // The point is 1.88 units above the camera, so 188 px above the middle row: 480 - 188 = 292.
    EXPECT_NEAR(back.y, 480 - (1.88f / 0.01f), 1e-2);  // up in the world is up on the screen
}

TEST_F(SceneRendererTest, MainCameraIsTheShownOneOfLowestDepth) {
    Camera* a = MakeCamera("a", 3, AllGroups);
    Camera* b = MakeCamera("b", 1, AllGroups);
    EXPECT_EQ(Camera::Main(), b);
    b->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(), a);
    Destroy(a->gameObject());
    // Destroy takes effect only within a frame. With "a" gone and "b" still hidden, no main camera
    // is left.
    Step();
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace

// A clip rectangle holds everything drawn by its object and below, nested ones to their overlap; what lies
// beside it is left alone, and a disabled one clips nothing.
TEST_F(SceneRendererTest, AClipRectangleClipsItsSubtreeOnly) {
    MakeCamera("cam", 0, AllGroups);
    GameObject* board = MakeObject("board");
    board->AddComponent<ClipRect>()->Set({-2, -3}, {2, 1});
    MakeSprite("piece", 0, 0)->transform()->SetParent(board->transform());
    GameObject* inner = MakeObject("inner", board->transform());
    // Reaches beyond the outer rectangle to the right and below, so the overlap takes edges from
    // both. In x, -2..2 and 0..5 leave 0..2; in y, -3..1 and -5..0.5 leave -3..0.5.
    inner->AddComponent<ClipRect>()->Set({0, -5}, {5, 0.5f});
    MakeSprite("deep", 0, 1)->transform()->SetParent(inner->transform());
    MakeSprite("beside", 0, 2);
    GameObject* off = MakeObject("off");
    off->AddComponent<ClipRect>()->Set({0, 0}, {1, 1});
    off->GetComponent<ClipRect>()->SetEnabled(false);
    MakeSprite("free", 0, 3)->transform()->SetParent(off->transform());

    const DrawList list = Build();
    // The sprites got orders 0 to 3, which fixes the indices used below. The check is an ASSERT
    // because those reads need all four items.
    ASSERT_THAT(Names(list.passes[0]), ElementsAre("piece", "deep", "beside", "free"));
    const DrawItem& piece = list.passes[0].items[0];
    EXPECT_TRUE(piece.clipped);
    EXPECT_EQ(piece.clipMin, (Vector2{-2, -3}));
    EXPECT_EQ(piece.clipMax, (Vector2{2, 1}));
    const DrawItem& deep = list.passes[0].items[1];
    EXPECT_TRUE(deep.clipped);
    EXPECT_EQ(deep.clipMin, (Vector2{0, -3}));
    EXPECT_EQ(deep.clipMax, (Vector2{2, 0.5f}));
    EXPECT_FALSE(list.passes[0].items[2].clipped);
    EXPECT_FALSE(list.passes[0].items[3].clipped);
}
