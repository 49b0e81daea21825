#include <benchmark/benchmark.h>

#include "bench/support/HiddenWindow.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "platform/render/HeadlessBackend.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIRoot.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"

namespace {

using namespace platform;

// A busy screen of 500 widgets: 150 anchored sprites and 150 labels on the screen, and a clipped scroll view
// holding a grid of 100 cells, each a sliced sprite with a shrinking label.
UIRoot* BuildScreen() {
    Scene& scene = Scene::Current();
    GameObject* rootObject = scene.CreateObject("UI Root");
    rootObject->AddComponent<Camera>()->SetOrthographicSize(1);
    UIRoot* root = rootObject->AddComponent<UIRoot>();
    for (int i = 0; i < 150; ++i) {
        GameObject* o = scene.CreateObject("Icon", rootObject->transform());
        auto* s = o->AddComponent<UISprite>();
        s->SetSpriteName(i % 3 ? "UI_Icon_Gold" : "UI_Button_Green");
        s->SetSize({60, 60});
        s->leftAnchor = {UIAnchorTarget::Screen, 0, 10.f + (i % 10) * 70};
        s->topAnchor = {UIAnchorTarget::Screen, 1, -10.f - (i / 10) * 70};
        if (i % 3 == 0) o->AddComponent<UIButton>();
        GameObject* l = scene.CreateObject("Count", o->transform());
        auto* label = l->AddComponent<UILabel>();
        label->SetSize({60, 24});
        label->SetFontSize(22);
        label->SetText(std::to_string(i * 37));
        label->SetOutline(Color::black(), 2);
    }
    GameObject* viewObject = scene.CreateObject("View", rootObject->transform());
    auto* panel = viewObject->AddComponent<UIPanel>();
    panel->SetDepth(5);
    panel->SetClipping(true);
    panel->SetClipSize({600, 500});
    viewObject->AddComponent<UIWidget>()->SetSize({600, 500});
    viewObject->AddComponent<UIScrollView>();
    GameObject* content = scene.CreateObject("Content", viewObject->transform());
    content->transform()->SetLocalPosition({-300, 250, 0});
    auto* grid = content->AddComponent<UIGrid>();
    grid->cellSize = {110, 110};
    grid->spacing = {10, 10};
    grid->maxPerLine = 5;
    for (int i = 0; i < 100; ++i) {
        GameObject* cell = scene.CreateObject("Cell", content->transform());
        auto* s = cell->AddComponent<UISprite>();
        s->SetSpriteName("UI_Panel_Light");
        s->SetType(UISprite::Type::Sliced);
        s->SetSize({110, 110});
        GameObject* l = scene.CreateObject("Name", cell->transform());
        auto* label = l->AddComponent<UILabel>();
        label->SetSize({100, 30});
        label->SetFontSize(26);
        label->SetShrinkToFit(true);
        label->SetText("Item number " + std::to_string(i));
        label->SetDepth(1);
    }
    return root;
}

// Lays the screen out and builds its draw list: the interface's share of a frame's CPU.
void BM_WidgetScreenBuild(benchmark::State& state) {
    World::Start(std::make_unique<HeadlessBackend>());
    UIRoot* root = BuildScreen();
    World::Step();
    SceneRenderer renderer;
    DrawList list;
    for (auto _ : state) {
        root->Layout();
        renderer.Build(list);
        benchmark::DoNotOptimize(list.passes.data());
    }
    state.counters["items"] = static_cast<double>(list.passes[0].items.size());
    World::Shutdown();
}
BENCHMARK(BM_WidgetScreenBuild)->Unit(benchmark::kMicrosecond);

// The same, submitted to the SDL renderer of a hidden window. Each frame is presented with the clock stopped,
// as the game presents every frame: the renderer's queue starts empty, as it does after a present, instead of
// growing through the whole run.
void BM_WidgetScreenBuildAndSubmit(benchmark::State& state) {
    SdlBackend* b = StartHiddenWindowWorld(state);
    if (!b) return;
    UIRoot* root = BuildScreen();
    World::Step();
    for (auto _ : state) {
        root->Layout();
        b->Draw();
        state.PauseTiming();
        b->Present();
        state.ResumeTiming();
    }
    World::Shutdown();
}
BENCHMARK(BM_WidgetScreenBuildAndSubmit)->Unit(benchmark::kMicrosecond);

}  // namespace
