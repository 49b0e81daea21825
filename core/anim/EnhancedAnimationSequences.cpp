/*
 * RunAnimation steps through the events in a coroutine, which Update starts on request through the
 * run flag.
 */
#include "core/anim/EnhancedAnimationSequences.h"

#include "platform/time/WaitFor.h"

platform::Routine EnhancedAnimationSequences::RunAnimation(std::function<void()> onEnd) {
    // By index: a raised event may change the list.
    for (size_t i = 0; i < Animations.size(); ++i) {
        if (Animations[i].StartDelay > 0) co_await platform::WaitSeconds(Animations[i].StartDelay);
        // The list may have shrunk during the wait, so the index is checked again before use.
        if (i >= Animations.size()) break;
        const SequenceEvent& e = Animations[i];
        if (e.Action.ListenerCount() > 0) e.Action.Invoke(e.Argument);
        if (i >= Animations.size()) break;
        if (Animations[i].Duration > 0) co_await platform::WaitSeconds(Animations[i].Duration);
    }
    if (onEnd) onEnd();
}

float EnhancedAnimationSequences::GetAllDelay() {
    if (!allDelayKnown) {
        allDelay = 0;
        // Events of 0.5 + 1 and 0 + 2 seconds give 3.5; later edits to the list do not change the
        // kept sum.
        for (const SequenceEvent& e : Animations) allDelay += e.StartDelay + e.Duration;
        allDelayKnown = true;
    }
    return allDelay;
}

void EnhancedAnimationSequences::Update() {
    if (!run) return;
    run = false;
    StartCoroutine(RunAnimation());
}
