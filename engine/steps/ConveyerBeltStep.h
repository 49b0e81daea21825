#pragma once
#include <vector>

#include "engine/steps/BaseStep.h"

class ConveyerBeltPanel;

// Once per player move: every conveyer belt turns once; the step waits for all belt moves to end (instant: it
// stops them on the next frame).
class ConveyerBeltStep : public BaseStep {
public:
    static constexpr float BeltSpeed = 1.2f;

    void Step_Play() override;
    // Hands on to the chameleons when every belt reported the end of its move.
    void Step_Process() override;

    int MoveCnt = 0;

protected:
    // The speed the belts are prepared with (the tester's twin runs them faster).
    float beltSpeed = BeltSpeed;
    // The belts still on the board, as a copy (a belt's move may change the board's list).
    static std::vector<ConveyerBeltPanel*> Belts();
};
