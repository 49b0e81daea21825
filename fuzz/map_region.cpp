// A world-map part's data file and the road built from it as the world map builds it: any text reads as a part
// or fails with a reason; a part that reads has a positive height and a road that ends on a stage point, and
// its road, rebuilt, gives points and stage fractions that are finite and in range.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "ui/map/MapPartData.h"
#include "ui/map/MotionPath.h"

namespace {
bool Finite(const platform::Vector3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// Roads are built while their arc tables take at most this many steps ((points - 1) * samples): that holds the
// largest sample count with up to 64 points and the most points with 64 samples, and keeps an input well inside
// the run's time-out under the sanitizers. Stage fractions are checked for the first points only (each one
// measures the road up to it).
constexpr long kMostArcSteps = 1 << 16;
constexpr int kFractionsChecked = 128;

// What the reader lets through stays within the limits it names.
bool WithinLimits(const MapPartData& part) {
    if (part.samples < 0 || part.samples > MapPartData::MaxSamples) return false;
    if (part.road.size() > MapPartData::MaxRoadPoints) return false;
    const float e = MapPartData::MaxExtent;
    for (const platform::Vector3& p : part.road)
        if (!(std::fabs(p.x) <= e && std::fabs(p.y) <= e && std::fabs(p.z) <= e)) return false;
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
    for (int i = 0; i < static_cast<int>(part.road.size()) && i < kFractionsChecked; ++i) {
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
    FUZZ_CHECK(WithinLimits(*part));
    const long steps = static_cast<long>(part->road.size() - 1) * std::max(part->samples, 2);
    if (steps <= kMostArcSteps) CheckRoad(*part);
    return 0;
}
