#pragma once

class MatchManager;
class MissionManager;

// Base of the turn steps. A step is current from SetStep until it hands over; the stage driver calls
// Step_Process every frame while it is current.
class BaseStep {
public:
    BaseStep();
    virtual ~BaseStep() = default;

    MatchManager* MatchMgr = nullptr;
    MissionManager* MissionMgr = nullptr;

    // Set by an accepted player move, cleared by the goal check; while clear the stage-object steps are passed.
    static inline bool isItemStep = false;

    // Per-stage reset of the step's counters.
    virtual void Step_Init() {}
    // Runs once when the step becomes current.
    virtual void Step_Play() {}
    // Runs every frame while the step is current.
    virtual void Step_Process() {}
    // Delivers food pieces standing on food exits.
    virtual void CheckFood() {}

    // When isItemStep is clear, makes Mission current and returns true.
    bool SpecialItmeStep_Before();
    // Makes Mission current.
    void SpecialItemStep_After();
};
