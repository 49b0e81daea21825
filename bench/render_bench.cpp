#include <benchmark/benchmark.h>

#include "bench/support/HiddenWindow.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "art/GameArt.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "platform/render/HeadlessBackend.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/render/sdl/SdlSurfaceBackend.h"

namespace {

using namespace platform;

// A full board: 81 floor tiles, 81 pieces (a sixth of them special), a frame and three lines of text,
// seen by a board camera and an interface camera.
void BuildBoard() {
    Scene& scene = Scene::Current();
    auto camera = [&](const char* name, float depth, uint32_t mask) {
        GameObject* o = scene.CreateObject(name);
        o->transform()->SetPosition({2.88f, -2.28f, -10});
        Camera* c = o->AddComponent<Camera>();
        c->SetOrthographicSize(6.4f);
        c->SetDepth(depth);
        c->SetCullingMask(mask);
        c->SetClears(depth == 0);
    };
    camera("Main Camera", 0, RenderGroup::Board | RenderGroup::World);
    camera("UI Camera", 1, RenderGroup::Interface);
    const char* kinds[] = {"Normal", "Normal", "Normal", "Normal", "Normal", "LineX", "LineY", "Bomb"};
    GameObject* board = scene.CreateObject("Board");
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            GameObject* cell = scene.CreateObject("Cell", board->transform());
            cell->transform()->SetLocalPosition({0.72f * x, -0.72f * y, 0});
            cell->AddComponent<SpriteRenderer>()->SetSprite((x - y) & 1 ? "Panel_Default_1" : "Panel_Default_0");
            GameObject* piece = scene.CreateObject("Item", cell->transform());
            auto* sr = piece->AddComponent<SpriteRenderer>();
            sr->SetSprite(std::string("Item_") + kinds[(x * 7 + y * 3) % 8] + "_" + std::to_string(1 + (x + 2 * y) % 6));
            sr->SetSortingOrder(10);
        }
    }
    const char* lines[] = {"Moves 25", "Score 12340", "Goals 3 / 4"};
    for (int i = 0; i < 3; ++i) {
        GameObject* o = scene.CreateObject("Label");
        o->transform()->SetPosition({0.72f + 2.2f * i, 3.6f, 0});
        auto* t = o->AddComponent<TextRenderer>();
        t->SetText(lines[i]);
        t->SetFontSize(0.4f);
    }
}

void BM_BuildDrawList(benchmark::State& state) {
    World::Start(std::make_unique<HeadlessBackend>());
    BuildBoard();
    World::Step();
    SceneRenderer renderer;
    DrawList list;
    for (auto _ : state) {
        renderer.Build(list);
        benchmark::DoNotOptimize(list.passes.data());
    }
    state.counters["items"] = static_cast<double>(list.passes[0].items.size() + list.passes[1].items.size());
    World::Shutdown();
}
BENCHMARK(BM_BuildDrawList);

// Build and submit one frame to the SDL renderer of a hidden window (the dummy video driver without a
// display); `present` also shows it, which with SDL's batching is where the drawing calls reach the renderer.
void SdlFrame(benchmark::State& state, bool present) {
    SdlBackend* b = StartHiddenWindowWorld(state);
    if (!b) return;
    BuildBoard();
    World::Step();
    for (auto _ : state) {
        b->Draw();
        if (present) b->Present();
    }
    World::Shutdown();
}
void BM_SdlBuildAndSubmit(benchmark::State& state) { SdlFrame(state, false); }
void BM_SdlBuildSubmitAndPresent(benchmark::State& state) { SdlFrame(state, true); }
BENCHMARK(BM_SdlBuildAndSubmit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SdlBuildSubmitAndPresent)->Unit(benchmark::kMicrosecond);

// The headless screenshot path: the whole frame drawn by SDL's software renderer on a 540 × 960 surface.
void BM_SoftwareFrame(benchmark::State& state) {
    art::GameArt::Install();
    std::string why;
    auto backend = SdlSurfaceBackend::Create(&why);
    if (!backend) {
        state.SkipWithError(("no surface renderer: " + why).c_str());
        return;
    }
    SdlSurfaceBackend* b = backend.get();
    World::Start(std::move(backend));
    BuildBoard();
    World::Step();
    for (auto _ : state) b->Draw();
    World::Shutdown();
}
BENCHMARK(BM_SoftwareFrame)->Unit(benchmark::kMillisecond);

}  // namespace
