#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace platform {
class GameObject;
class HeadlessBackend;
class Scene;
class Transform;
}  // namespace platform

// Test fixture: a fresh headless world with a fixed seed, stepped frame by frame (1/60 s each).
// Everything is torn down (hooks run, routines stopped) after each test.
class FrameDriver : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The seed set before each test; override to change it.
    virtual uint32_t Seed() const { return 20240601u; }

    // Steps one frame, or n frames.
    void Step();
    void Step(int n);
    // Steps until at least `seconds` of game time have passed since the call.
    void StepSeconds(float seconds);
    // Steps until pred() holds (checked before each frame); false when maxFrames pass without it.
    bool StepUntil(const std::function<bool()>& pred, int maxFrames = 600);
    // For answers from other threads: steps frames a little apart (sleeping `pause` after each) until pred() holds
    // or `wallLimit` of real time has passed; false when it never held. `frames` gets how many frames ran.
    bool StepUntilAnswered(const std::function<bool()>& pred, std::chrono::milliseconds wallLimit,
                           int* frames = nullptr, std::chrono::microseconds pause = std::chrono::milliseconds(1));

    platform::Scene& scene() const;
    platform::HeadlessBackend& backend() const;
    // An empty active object in the scene.
    platform::GameObject* MakeObject(std::string name, platform::Transform* parent = nullptr);
};
