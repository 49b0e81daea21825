/*
 * Starts a headless world before each test, shuts it down afterwards, and moves game time on only
 * through World::Step. The waiting helpers differ in what bounds them: game time, a frame count or
 * the real clock.
 */
#include "FrameDriver.h"

#include <memory>
#include <thread>

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/World.h"
#include "platform/random/Random.h"
#include "platform/render/HeadlessBackend.h"
#include "platform/time/Time.h"

void FrameDriver::SetUp() {
    platform::World::Start(std::make_unique<platform::HeadlessBackend>());
    platform::Random::SetSeed(Seed());
}

void FrameDriver::TearDown() { platform::World::Shutdown(); }

void FrameDriver::Step() { platform::World::Step(); }

void FrameDriver::Step(int n) {
    for (int i = 0; i < n; ++i) platform::World::Step();
}

// Runs at least one frame, even for 0 seconds. The 1e-4 slack keeps rounding from costing an extra
// frame: 0.5 s should end after 30 frames of 1/60 s.
void FrameDriver::StepSeconds(float seconds) {
    const double end = platform::Time::timeAsDouble() + seconds - 1e-4;
    do {
        platform::World::Step();
    } while (platform::Time::timeAsDouble() < end);
}

bool FrameDriver::StepUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        platform::World::Step();
    }
    // Checked once more, since the last frame may have made it true; with maxFrames 0 this is the
    // only check.
    return pred();
}

bool FrameDriver::StepUntilAnswered(const std::function<bool()>& pred, std::chrono::milliseconds wallLimit,
                                    int* frames, std::chrono::microseconds pause) {
    const auto start = std::chrono::steady_clock::now();
    int n = 0;
    // Bounded by the steady clock, because another thread's answer doesn't depend on game time.
    while (!pred() && std::chrono::steady_clock::now() - start < wallLimit) {
        Step();
        ++n;
        std::this_thread::sleep_for(pause);
    }
    if (frames) *frames = n;
    return pred();
}

platform::Scene& FrameDriver::scene() const { return platform::Scene::Current(); }

platform::HeadlessBackend& FrameDriver::backend() const {
    // The unchecked cast relies on SetUp having installed this backend type.
    return *static_cast<platform::HeadlessBackend*>(platform::World::GetBackend());
}

platform::GameObject* FrameDriver::MakeObject(std::string name, platform::Transform* parent) {
    return platform::GameObject::Create(std::move(name), parent);
}
