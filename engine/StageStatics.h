#pragma once

// Where the stage's class-wide state (StageState) is made afresh: a stage start calls Reset itself (the statics
// of other subsystems stay); it is also registered with the platform's static resets, which run at scene
// teardown.
class StageStatics {
public:
    // Registers the reset once (later calls do nothing).
    static void Register();
    // A fresh StageState: every per-stage value back to its start.
    static void Reset();
};
