#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "platform/tween/TweenManager.h"

using platform::Ease;
using platform::LoopType;
using platform::TweenManager;

namespace {
std::atomic<long> allocations{0};
}  // namespace

// GCC pairs the replaced operators below with the library's own and warns; they do match.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

// Counts heap allocations, so the runs can report how many an update makes.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

struct Point3 {
    float x, y, z;
};

// One frame's update over many running tweens: a mix of floats, 3D points, eases and back-and-forth loops that
// never finish during the run.
void BM_UpdateRunningTweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    TweenManager::KillAll();
    TweenManager::SetTweensCapacity(count, 1000);
    std::vector<float> values(static_cast<size_t>(count));
    std::vector<Point3> points(static_cast<size_t>(count));
    const Ease eases[] = {Ease::OutQuad, Ease::Linear, Ease::InOutSine, Ease::OutBack, Ease::OutBounce};
    for (int i = 0; i < count; ++i) {
        const Ease ease = eases[i % 5];
        if (i % 2 == 0) {
            float* v = &values[static_cast<size_t>(i)];
            TweenManager::To([v] { return *v; }, [v](float x) { *v = x; }, 1.f, 0.7f, v)
                .SetEase(ease)
                .SetLoops(-1, LoopType::Yoyo);
        } else {
            Point3* p = &points[static_cast<size_t>(i)];
            TweenManager::To([p] { return *p; }, [p](Point3 q) { *p = q; }, Point3{1, 2, 3}, 0.5f, p)
                .SetEase(ease)
                .SetLoops(-1, LoopType::Restart);
        }
    }
    TweenManager::Update(1.f / 60.f);   // every tween started
    const long before = allocations.load();
    for (auto _ : state) {
        TweenManager::Update(1.f / 60.f);
        benchmark::DoNotOptimize(values.data());
        benchmark::DoNotOptimize(points.data());
    }
    state.counters["allocs_per_update"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * count);
    TweenManager::KillAll();
}
BENCHMARK(BM_UpdateRunningTweens)->Arg(5000)->Unit(benchmark::kMicrosecond);

// Creating and finishing short tweens, as pieces pulse and land: the pool recycles slots without growing.
void BM_CreateAndFinishTweens(benchmark::State& state) {
    TweenManager::KillAll();
    TweenManager::SetTweensCapacity(3000, 1000);
    std::vector<float> values(200);
    const long before = allocations.load();
    for (auto _ : state) {
        for (float& v : values) {
            float* p = &v;
            TweenManager::To([p] { return *p; }, [p](float x) { *p = x; }, 1.f, 0.f, p);
        }
        TweenManager::Update(1.f / 60.f);
        benchmark::DoNotOptimize(values.data());
    }
    state.counters["allocs_per_update"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_CreateAndFinishTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
