/*
 * Lays out a still picture of the board from scene objects; no per-frame code is attached here.
 * Build makes two cameras through MakeCamera, one that clears the view and shows the world and
 * board groups, and one at depth 1 that adds the interface group without clearing. Frame and cells
 * then hang under one parent whose origin is the centre of the top-left cell.
 */
#include "app/BoardPreview.h"

#include <string>

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"

namespace {

constexpr int kColumns = 9;
constexpr int kRows = 9;
constexpr float kPitch = 0.72f;
// The board fills the width with a margin; the camera sits a little above its centre to leave room below.
constexpr float kViewHalfHeight = 6.4f;
// Cell centres run from 0 to 8 pitches, so the middle is 0.72 * 8 / 2 = 2.88 to the right and, as
// rows go down, at y -2.88.
constexpr float kBoardCentreX = kPitch * (kColumns - 1) * 0.5f;
constexpr float kBoardCentreY = -kPitch * (kRows - 1) * 0.5f;

platform::Camera* MakeCamera(platform::Scene& scene, const char* name, float x, float y, float depth,
                             uint32_t mask, bool clears) {
    platform::GameObject* o = scene.CreateObject(name);
    o->transform()->SetPosition({x, y, -10});
    auto* cam = o->AddComponent<platform::Camera>();
    cam->SetOrthographicSize(kViewHalfHeight);
    cam->SetDepth(depth);
    cam->SetCullingMask(mask);
    cam->SetClears(clears);
    cam->SetBackgroundColor(platform::Color::FromRgb(0x141a2b));
    return cam;
}

}  // namespace

void BoardPreview::Build(platform::Scene& scene, int stage) {
    using namespace platform;
    MakeCamera(scene, "Main Camera", kBoardCentreX, kBoardCentreY + 0.6f, 0, RenderGroup::World | RenderGroup::Board,
               true);
    MakeCamera(scene, "UI Camera", 0, 0, 1, RenderGroup::Interface, false);

    GameObject* board = scene.CreateObject("Board");
    GameObject* frame = scene.CreateObject("Frame", board->transform());
    frame->transform()->SetLocalPosition({kBoardCentreX, kBoardCentreY, 0});
    auto* back = frame->AddComponent<SpriteRenderer>();
    back->SetSprite("UI_Bar");
    // Nine pitches span 6.48 units; the extra 0.24 lets the frame stand out 0.12 on each side.
    back->SetSize({kPitch * kColumns + 0.24f, kPitch * kRows + 0.24f});
    back->SetSortingLayer(-1);
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            GameObject* cell = scene.CreateObject("Cell_" + std::to_string(x + kColumns * y), board->transform());
            cell->transform()->SetLocalPosition({kPitch * x, -kPitch * y, 0});
            auto* tile = cell->AddComponent<SpriteRenderer>();
            // The parity of x - y alternates the two tiles like a chessboard. It holds for
            // negative differences too: x 0, y 1 gives -1, whose low bit is 1.
            tile->SetSprite(((x - y) & 1) ? "Panel_Default_1" : "Panel_Default_0");
        }
    }

    GameObject* status = scene.CreateObject("Status");
    status->transform()->SetPosition({0, 5.3f, 0});
    auto* text = status->AddComponent<TextRenderer>();
    text->SetText("Stage " + std::to_string(stage) + "\nmoves -  /  score 0  /  goals -");
    text->SetFontSize(0.42f);
}
