#pragma once
#include "engine/steps/BaseStep.h"

// The idle step: waits for the player's move, offers a hint after a pause and replays the drop arrows.
class WaitStep : public BaseStep {
public:
    // Seconds without input before a hint, and between replays of the drop arrows.
    static constexpr float HintDelay = 5.f;
    static constexpr float GravityReplay = 8.f;

    // The next entry is the stage's first: it shows the focus marks and the drop arrows.
    void Step_Init() override;
    // Starts the shuffle when no move exists; shows the focus marks and arrows (first entry) or the advert box
    // (later entries); restarts the hint clock (instant: and asks for a move at once).
    void Step_Play() override;
    // Counts idle time: a hint every 5 s unless a focus is shown, the drop arrows every 8 s while shown (instant:
    // never).
    void Step_Process() override;

    bool focuscheck = true;
    float hinttime = 0;
    float GravityShowTime = 0;

protected:
    // Seconds without input before a hint (the tester's twin asks far sooner).
    float hintDelay = HintDelay;
};
