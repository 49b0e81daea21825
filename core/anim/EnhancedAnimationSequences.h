#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/anim/SceneEvent.h"
#include "platform/object/Component.h"

// A timed list of scene events: each waits its start delay, is raised with its argument, then holds for its
// duration. The in-stage gift box plays its reward this way.
class EnhancedAnimationSequences : public platform::Component {
public:
    struct CustomEventArg {
        bool arg_bool = false;
        int arg_int = 0;
        float arg_float = 0;
        std::string arg_string;
    };
    struct SequenceEvent {
        float StartDelay = 0;
        SceneEvent<CustomEventArg> Action;
        CustomEventArg Argument;
        float Duration = 0;
    };

    std::vector<SequenceEvent> Animations;
    // Switched on (by a designer or another component), it is switched off and the sequence starts next frame.
    bool run = false;

    // Plays the events in order, then calls onEnd when given. A routine for the caller to start.
    platform::Routine RunAnimation(std::function<void()> onEnd = {});
    // Seconds the whole sequence takes; computed on the first call and kept.
    float GetAllDelay();

protected:
    void Update() override;

private:
    float allDelay = 0;
    bool allDelayKnown = false;
};
