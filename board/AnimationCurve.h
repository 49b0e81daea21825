#pragma once
#include <utility>
#include <vector>

// A curve over keys (time, value), linear between keys and flat beyond the ends; no keys gives 0.
class AnimationCurve {
public:
    std::vector<std::pair<float, float>> keys;

    float Evaluate(float t) const {
        if (keys.empty()) return 0;
        if (t <= keys.front().first) return keys.front().second;
        for (size_t i = 1; i < keys.size(); ++i) {
            const auto& [t1, v1] = keys[i];
            if (t <= t1) {
                const auto& [t0, v0] = keys[i - 1];
                return t1 > t0 ? v0 + (v1 - v0) * (t - t0) / (t1 - t0) : v1;
            }
        }
        return keys.back().second;
    }
};
