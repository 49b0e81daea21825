#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tween/TweenManager.h"

// A clean tween manager per test, and a float the tests animate.
class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

    static void Reset() {
        platform::TweenManager::KillAll();
        platform::TweenManager::SetTweensCapacity(3000, 1000);
    }

    // A tween of `value` (target: &value) to `end`.
    platform::Tween To(float end, float duration) { return To(value, end, duration); }
    static platform::Tween To(float& v, float end, float duration) {
        return platform::TweenManager::To([&v] { return v; }, [&v](float x) { v = x; }, end, duration, &v);
    }
    static void Step(float dt, int times = 1) {
        for (int i = 0; i < times; ++i) platform::TweenManager::Update(dt);
    }

    float value = 0.f;
    std::vector<std::string> events;
};
