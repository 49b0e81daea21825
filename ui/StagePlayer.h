#pragma once
#include "platform/input/PointerHandler.h"
#include "platform/object/Component.h"

// Plays the packaged numbered stages in the stage scene until the start-up sequence and the in-stage screen
// take over: starts a stage, lets it begin once its goals have been shown (or on a click), and after a clear or
// a fail restarts it on a click. Keys: R restarts the stage, N and P go to the next or previous stage; 1, 2 and 3
// arm the hammer, the cross bomb and the colour thunder for the next clicked cell (one is handed over when the
// player owns none, so they can be tried before the shop exists).
// Its object carries a screen-wide collider of the interface group, live only while a click is awaited.
class StagePlayer : public platform::Component, public platform::PointerHandler {
public:
    enum class Phase { None, Goals, Playing, Cleared, Failed };

    // Seconds the goals stay on show before the stage begins by itself.
    static constexpr float GoalsShowTime = 1.5f;

    // The stage to start when the component first runs (0: none; a stage started elsewhere is followed).
    int StartStage = 1;

    // True when the packaged stage `stage` exists and reads.
    static bool Exists(int stage);
    // Starts packaged stage `stage`; false (nothing changes) when it does not exist.
    bool Play(int stage);
    // The stage in play (0 before the first start).
    int stage() const { return current; }
    // Where the stage in play stands.
    Phase phase() const;

    void OnPress(const platform::PointerEvent&) override;

protected:
    void Start() override;
    void Update() override;

private:
    // R, N, P and 1-3 of a stage played at once; true when a stage was started.
    bool DeveloperKeys(Phase now);
    // Arms booster `item` on the in-stage screen, handing one over first when none is owned.
    static void ArmBooster(int item);
    // Lets the stage begin: closes the goal popup.
    void Begin();
    int current = 0;
    float goalsShownFor = 0;
};
