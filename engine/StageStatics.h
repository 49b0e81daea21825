#pragma once

// The one place where the per-stage statics of the board, the pieces and the turn steps are put back; registered
// with the platform's static resets, which run at every stage start and scene teardown.
class StageStatics {
public:
    // Registers the reset once (later calls do nothing).
    static void Register();
    // Puts every per-stage static back.
    static void Reset();
};
