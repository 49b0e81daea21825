/*
 * Times one World::Step of a headless world carrying parked routines, routines that resume every
 * frame and endless tweens. The two benchmark arguments set how many parked routines and tweens
 * there are. The whole load is built before the timed loop and stays in place while it runs, so
 * each iteration measures the same steady frame.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/object/Scene.h"
#include "platform/object/World.h"
#include "platform/render/HeadlessBackend.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/time/WaitFor.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TransformTweens.h"

namespace {

struct Holder : platform::Component {
    int updates = 0;
    void Update() override { ++updates; }
};

// The remainder of the seed picks a wait on time, on a frame count or on a condition that stays
// false, so consecutive seeds mix the three kinds evenly.
platform::Routine LongWait(int seed) {
    for (;;) {
        // A mix of waits that do not end during the run.
        if (seed % 3 == 0) {
            co_await platform::WaitSeconds(1e6f);
        } else if (seed % 3 == 1) {
            co_await platform::WaitFrames(1 << 30);
        } else {
            co_await platform::WaitUntil([] { return false; });
        }
    }
}

platform::Routine EveryFrame() {
    for (;;) co_await platform::WaitFrame();
}

// One headless frame with `routines` waiting routines spread over 500 components, plus 100 that resume
// every frame, and `tweens` running tweens.
void BM_HeadlessFrame(benchmark::State& state) {
    const int routines = static_cast<int>(state.range(0));
    constexpr int kComponents = 500;
    platform::World::Start(std::make_unique<platform::HeadlessBackend>());
    std::vector<Holder*> holders;
    for (int i = 0; i < kComponents; ++i) {
        holders.push_back(platform::GameObject::Create("holder")->AddComponent<Holder>());
    }
    // Dealt round robin: 10000 routines put 20 on each holder, 1000 put 2.
    for (int i = 0; i < routines; ++i) holders[static_cast<size_t>(i % kComponents)]->StartCoroutine(LongWait(i));
    for (int i = 0; i < 100; ++i) holders[static_cast<size_t>(i)]->StartCoroutine(EveryFrame());
    const int tweens = static_cast<int>(state.range(1));
    platform::TweenManager::SetTweensCapacity(tweens + 100, 1000);
    for (int i = 0; i < tweens; ++i) {
        platform::Transform* t = holders[static_cast<size_t>(i % kComponents)]->transform();
        // Durations run from 1 s to about 6 s for 5000 tweens, so they do not all turn at once;
        // endless loops keep the count constant.
        platform::TransformTweens::LocalMoveX(t, 5.f, 1.f + 0.001f * static_cast<float>(i)).SetLoops(-1, platform::LoopType::Yoyo);
    }
    // One untimed step keeps first-frame work out of the measurement.
    platform::World::Step();
    for (auto _ : state) platform::World::Step();
    state.counters["routines"] = platform::RoutineScheduler::Count();
    state.counters["tweens"] = platform::TweenManager::TweenCount();
    platform::World::Shutdown();
}

}  // namespace

BENCHMARK(BM_HeadlessFrame)->Args({10000, 5000})->Args({10000, 0})->Args({1000, 0})->Unit(benchmark::kMicrosecond);
