#pragma once

// The one place where the per-stage statics of the board, the pieces and the turn steps are put back. A stage
// start calls Reset itself (the statics of other subsystems stay); it is also registered with the platform's
// static resets, which run at scene teardown.
class StageStatics {
public:
    // Registers the reset once (later calls do nothing).
    static void Register();
    // Puts every per-stage static back.
    static void Reset();
};
