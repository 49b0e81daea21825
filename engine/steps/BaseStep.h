#pragma once
#include <functional>
#include <memory>

#include "board/StageState.h"

class MatchManager;
class MissionManager;

// Base of the turn steps. A step is current from SetStep until it hands over; SetStep runs the new step's entry
// inside the caller, so a step never holds an iterator or a reference into a list across a hand-over. The stage
// driver calls Step_Process every frame while the step is current.
class BaseStep {
public:
    BaseStep();
    virtual ~BaseStep() = default;

    MatchManager* MatchMgr = nullptr;
    MissionManager* MissionMgr = nullptr;

    // Set by an accepted player move, cleared by the goal check; while clear the stage-object steps are passed.
    static inline bool& isItemStep = StageState::Current().isItemStep;

    // Per-stage reset of the step's counters.
    virtual void Step_Init() {}
    // Runs once when the step becomes current.
    virtual void Step_Play() {}
    // Runs every frame while the step is current.
    virtual void Step_Process() {}
    // Delivers every settled food piece standing on a food exit.
    virtual void CheckFood();

    // Each ring, last to first, pulls at most one settled plain piece of its colour: from the first such cell
    // among the ring cell's feeding cells; the ring is then taken off the board's ring list.
    void CheckRing();
    // When isItemStep is clear, makes Mission current and returns true.
    bool SpecialItmeStep_Before();
    // Makes Mission current.
    void SpecialItemStep_After();

protected:
    // The one seam between a step's rules and their presentation: clear in the live game, whose steps wait, move,
    // show and play; the auto-play tester's twins set it, and the same rules then run at once, unseen and silent.
    bool instant = false;

    // Delivers every settled food piece standing on a food exit; returns how many were delivered.
    int DeliverFood();
    // `f` wrapped to do nothing once this step is gone: animation callbacks may fire while the scene is torn down.
    std::function<void()> WhileAlive(std::function<void()> f) const;

private:
    std::shared_ptr<int> m_Life = std::make_shared<int>(0);
};
