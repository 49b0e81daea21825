#pragma once
#include <vector>

// A curve through (time, value) keys with automatically smoothed tangents, read like an engine animation
// curve: smooth between keys, monotone where the keys are, and clamped to the first and last key outside them.
// Keys are kept sorted by time whatever order they are added in; a key at the time of an existing one
// replaces its value.
class KeyedCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
    };

    void AddKey(float time, float value);
    void Clear() { keys.clear(); tangentsDirty = false; }
    // The value at `time`; 0 without keys.
    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys; }
    int length() const { return static_cast<int>(keys.size()); }

private:
    void SmoothTangents() const;
    std::vector<Key> keys;
    mutable std::vector<float> tangents;
    mutable bool tangentsDirty = false;
};
