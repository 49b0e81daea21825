// A world-map part's data file and the road built from it as the world map builds it: any text reads as a part
// or fails with a reason; a part that reads has a positive height and a road that ends on a stage point, and
// its road, rebuilt, gives points and stage fractions that are finite and in range.
#include <cmath>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "ui/map/MapPartData.h"
#include "ui/map/MotionPath.h"

namespace {
// The road is built only within what a map part can hold: the arc table takes (points - 1) * samples steps of a
// float, so far larger counts never end (the reader does not bound them yet); the shipped parts use 12 points,
// 8 samples and coordinates of a few thousand map units.
constexpr int kMostSamples = 64;
constexpr size_t kMostRoadPoints = 256;
constexpr float kFarthest = 1e5f;

bool Finite(const platform::Vector3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

bool Buildable(const MapPartData& part) {
    if (part.samples > kMostSamples || part.road.size() > kMostRoadPoints) return false;
    for (const platform::Vector3& p : part.road)
        if (!(std::fabs(p.x) <= kFarthest && std::fabs(p.y) <= kFarthest && std::fabs(p.z) <= kFarthest)) return false;
    return true;
}

void CheckRoad(const MapPartData& part) {
    platform::GameObject* road = platform::GameObject::Create("Road");
    auto* path = road->AddComponent<MotionPath>();
    path->controlPoints = part.road;
    path->samples = part.samples;
    path->Rebuild();
    FUZZ_CHECK(path->samples >= 2);
    path->Init();
    for (int k = 0; k <= 8; ++k) {
        const float uv = static_cast<float>(k) / 8.f;
        FUZZ_CHECK(Finite(path->PointOnNormalizedPath(uv)));
        FUZZ_CHECK(Finite(path->PointOnNormalizedPathTruck(uv)));
    }
    for (int i = 0; i < static_cast<int>(part.road.size()); ++i) {
        if (part.road[static_cast<size_t>(i)].z != 0.f) continue;
        const float uv = path->GetNormalizedUV(i);
        FUZZ_CHECK(std::isfinite(uv) && uv >= 0.f && uv <= 1.f + 1e-4f);
    }
    platform::DestroyImmediate(road);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (fuzz::Quiet(), fuzz::HeadlessWorld(), true);
    (void)ready;
    std::string error;
    const std::optional<MapPartData> part = MapPartData::Parse(fuzz::Text(data, size), &error);
    if (!part) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    FUZZ_CHECK(part->height > 0);
    FUZZ_CHECK(part->StagePoints() >= 2 && part->road.back().z == 0.f);
    if (Buildable(*part)) CheckRoad(*part);
    return 0;
}
