#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/render/HeadlessBackend.h"
#include "ui/map/MapPartData.h"
#include "ui/map/MotionPath.h"
#include "ui/map/WorldMapBuilder.h"

namespace {

// A road of the packaged map (its first part) on a scene object.
struct Road {
    Road() {
        platform::World::Start(std::make_unique<platform::HeadlessBackend>());
        std::string error;
        const std::vector<MapPartData> parts = MapPartData::LoadAll(&error);
        path = platform::GameObject::Create("Road")->AddComponent<MotionPath>();
        if (!parts.empty()) path->controlPoints = parts.front().road;
        path->Rebuild();
    }
    ~Road() { platform::World::Shutdown(); }
    MotionPath* path = nullptr;
};

// The truck's per-frame placement while it drives: one table lookup and one spline point.
void BM_TruckPlacement(benchmark::State& state) {
    Road road;
    float uv = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(road.path->PointOnNormalizedPath(uv));
        uv = uv >= 1.f ? 0.f : uv + 0.001f;
    }
}
BENCHMARK(BM_TruckPlacement);

// The tables of one road, built once when the truck first drives on it.
void BM_Rebuild(benchmark::State& state) {
    Road road;
    for (auto _ : state) road.path->Rebuild();
}
BENCHMARK(BM_Rebuild);

// A node's arc-length fraction, sampled afresh at each drive's start.
void BM_NodeFraction(benchmark::State& state) {
    Road road;
    const int last = static_cast<int>(road.path->controlPoints.size()) - 1;
    for (auto _ : state) benchmark::DoNotOptimize(road.path->GetNormalizedUV(last));
}
BENCHMARK(BM_NodeFraction);

// The road dots of one part, laid when the map is built.
void BM_RoadDots(benchmark::State& state) {
    Road road;
    for (auto _ : state) benchmark::DoNotOptimize(WorldMapBuilder::RoadDots(road.path->controlPoints));
}
BENCHMARK(BM_RoadDots);

}  // namespace
