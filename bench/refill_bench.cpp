#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "board/Board.h"
#include "board/gravity/GravityPass.h"
#include "board/items/ItemManager.h"
#include "board/items/NormalItem.h"
#include "board/panels/DefaultPanel.h"
#include "board/panels/PanelManager.h"
#include "core/data/Stage.h"
#include "core/pool/ObjectPool.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Templates.h"
#include "platform/object/World.h"
#include "platform/random/Random.h"
#include "platform/render/HeadlessBackend.h"

namespace {

// Runs one gravity pass every frame after the stage driver's update.
struct PassRunner : platform::Component {
    void Update() override { GravityPass::Run(MatchManager::Instance()->m_ListDropStart); }
};

bool AnyFalling(const MatchManager& mm) {
    for (const Board* b : mm.m_ListBoard)
        if (b->m_DropAnim) return true;
    return false;
}

// A stage of 81 plain cells with every column a spawn column, on a headless scene with the cell, piece and floor
// templates; the turn steps are off so only the gravity pass moves pieces.
MatchManager* BuildStage() {
    platform::World::Start(std::make_unique<platform::HeadlessBackend>());
    platform::Random::SetSeed(7);
    platform::Templates::Register("Board", [](platform::GameObject& root) { root.AddComponent<Board>(); });
    platform::Templates::Register("Item_Normal", [](platform::GameObject& root) {
        root.AddComponent<NormalItem>()->List_KindSprite = {"red", "yellow", "green", "blue", "purple", "orange"};
    });
    platform::Templates::Register("Panel_Default_Full", [](platform::GameObject& root) {
        root.AddComponent<DefaultPanel>()->List_Sprite = {"floor"};
    });
    platform::GameObject::Create("ObjectPool")->AddComponent<ObjectPool>();
    platform::GameObject::Create("ItemManager")->AddComponent<ItemManager>()->List_Item.push_back(
        {ItemType::Normal, "Item_Normal"});
    platform::GameObject::Create("PanelManager")->AddComponent<PanelManager>()->List_Panel.push_back(
        {PanelType::Default_Full, "Panel_Default_Full"});
    platform::GameObject::Create("MissionManager")->AddComponent<MissionManager>();
    MatchManager* mm = platform::GameObject::Create("MatchManager")->AddComponent<MatchManager>();
    mm->GameField = platform::GameObject::Create("GameField");
    platform::World::Step();

    Stage stage;
    stage.appearColor.fill(true);
    stage.defaultSpawnLine.fill(true);
    for (auto& cell : stage.panels) cell.listinfo.push_back(PanelData{PanelType::Default_Full, -1, 0, {}});
    stage.items.fill(ItemType::Normal);
    stage.colors.fill(ColorType::Rnd);
    mm->StartGame(std::optional<Stage>(stage));
    platform::World::Step();
    mm->m_Step = nullptr;
    platform::GameObject::Create("PassRunner")->AddComponent<PassRunner>();
    return mm;
}

// Empties all 81 cells, then steps frames until two in a row end with nothing falling: every decision of the
// passes and every frame of the pieces' spawn, scale-in and fall.
void BM_FullRefill(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    MatchManager* mm = BuildStage();
    int frames = 0;
    for (auto _ : state) {
        for (Board* b : mm->m_ListBoard) b->ItemDestroy();
        frames = 0;
        for (int quiet = 0; quiet < 2; ++frames) {
            platform::World::Step();
            quiet = AnyFalling(*mm) ? 0 : quiet + 1;
        }
    }
    state.counters["frames"] = frames;
    int filled = 0;
    for (const Board* b : mm->m_ListBoard) filled += b->m_Item.Get() ? 1 : 0;
    state.counters["filled"] = filled;
    platform::World::Shutdown();
    platform::Templates::Clear();
    platform::Log::SetQuiet(false);
}
BENCHMARK(BM_FullRefill)->Unit(benchmark::kMicrosecond);

// One frame of the settled board with the pass running and nothing to move: the floor under every refill frame.
void BM_SettledFrame(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    BuildStage();
    for (int i = 0; i < 200; ++i) platform::World::Step();
    for (auto _ : state) platform::World::Step();
    platform::World::Shutdown();
    platform::Templates::Clear();
    platform::Log::SetQuiet(false);
}
BENCHMARK(BM_SettledFrame)->Unit(benchmark::kMicrosecond);

// One gravity pass over the settled board (every chain climbed, nothing to move).
void BM_SettledPass(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    MatchManager* mm = BuildStage();
    for (int i = 0; i < 200; ++i) platform::World::Step();
    for (auto _ : state) GravityPass::Run(mm->m_ListDropStart);
    platform::World::Shutdown();
    platform::Templates::Clear();
    platform::Log::SetQuiet(false);
}
BENCHMARK(BM_SettledPass)->Unit(benchmark::kMicrosecond);

}  // namespace
