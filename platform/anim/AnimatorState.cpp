/*
 * Keeps a state's events sorted by time, so that Animator can raise them by walking the list.
 */
#include "platform/anim/AnimatorState.h"

#include <algorithm>

namespace platform {

AnimatorState::AnimatorState(std::string name_, float length_, bool loop_)
    : name(std::move(name_)), length(std::max(0.f, length_)), loop(loop_) {}

AnimatorState& AnimatorState::AddEvent(float time, std::function<void()> call) {
    events.push_back({std::clamp(time, 0.f, length), std::move(call)});
    // A stable sort leaves events with equal times in the order they were added.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.time < b.time; });
    return *this;
}

}  // namespace platform
