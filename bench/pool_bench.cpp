#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/pool/ObjectPool.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/Templates.h"
#include "platform/object/World.h"
#include "platform/render/HeadlessBackend.h"

namespace {

struct Piece : platform::Component {};

// One lend and one return of a piece while `lent` copies of its template (81 cells' worth and more) stay out:
// the lend scans past every lent copy.
void BM_LendAndReturn(benchmark::State& state) {
    const int lent = static_cast<int>(state.range(0));
    platform::World::Start(std::make_unique<platform::HeadlessBackend>());
    platform::Templates::Register("Piece", [](platform::GameObject& root) {
        root.AddComponent<Piece>();
        platform::GameObject::Create("Sprite", root.transform());
    });
    ObjectPool* pool = platform::GameObject::Create("ObjectPool")->AddComponent<ObjectPool>();
    platform::GameObject* field = platform::GameObject::Create("Field");
    for (int i = 0; i < lent; ++i) pool->GetObject("Piece", field->transform());
    for (auto _ : state) {
        platform::GameObject* copy = pool->GetObject("Piece", field->transform());
        pool->Restore(copy);
        benchmark::DoNotOptimize(copy);
    }
    state.counters["copies"] = static_cast<double>(pool->objectPools["Piece"].size());
    platform::World::Shutdown();
    platform::Templates::Clear();
}
BENCHMARK(BM_LendAndReturn)->Arg(0)->Arg(81)->Arg(500);

}  // namespace
