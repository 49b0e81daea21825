#pragma once
#include <functional>
#include <string>
#include <vector>

namespace platform {

// One named state of an animator: its length, whether it loops, and the events it raises at given times.
class AnimatorState {
public:
    struct Event {
        float time = 0.f;
        std::function<void()> call;
    };

    AnimatorState(std::string name, float length, bool loop);

    const std::string& Name() const { return name; }
    // Length of one play in seconds (0 for a state that only holds a pose).
    float Length() const { return length; }
    bool Loop() const { return loop; }
    // Adds an event raised each time the state's play passes `time` seconds (clamped into the state).
    AnimatorState& AddEvent(float time, std::function<void()> call);
    const std::vector<Event>& Events() const { return events; }

private:
    std::string name;
    float length;
    bool loop;
    std::vector<Event> events;
};

}  // namespace platform
