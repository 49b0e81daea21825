#pragma once
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "support/FrameDriver.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/time/Time.h"

// Frame-driver tests of the animation components: traces a value frame by frame and finds when it changed.
class AnimFixture : public FrameDriver {
protected:
    struct Sample {
        float time;   // seconds since the trace began, at the end of the frame
        float value;
    };
    // One frame's length.
    static constexpr float Frame = 1.f / 60.f;

    // Steps frames for `seconds` and records value() after each.
    std::vector<Sample> Trace(float seconds, const std::function<float()>& value) {
        std::vector<Sample> out;
        const float begin = platform::Time::time();
        const int frames = static_cast<int>(seconds * 60.f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            Step();
            out.push_back({platform::Time::time() - begin, value()});
        }
        return out;
    }
    // Time of the first sample at or after `from` for which pred(value) holds; -1 when none.
    static float FirstTime(const std::vector<Sample>& trace, const std::function<bool(float)>& pred,
                           float from = 0.f) {
        for (const Sample& s : trace) {
            if (s.time >= from - 1e-4f && pred(s.value)) return s.time;
        }
        return -1.f;
    }
    // The value at the sample closest to time t.
    static float ValueAt(const std::vector<Sample>& trace, float t) {
        const Sample* best = &trace.front();
        for (const Sample& s : trace) {
            if (std::abs(s.time - t) < std::abs(best->time - t)) best = &s;
        }
        return best->value;
    }
    // An object that is off until its components are set up; Show() brings it up (Awake, OnEnable).
    platform::GameObject* MakeHidden(std::string name, platform::Transform* parent = nullptr) {
        platform::GameObject* o = MakeObject(std::move(name), parent);
        o->SetActive(false);
        return o;
    }
};
