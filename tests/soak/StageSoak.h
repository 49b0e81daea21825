#pragma once
#include <cstdint>

#include "SoakResult.h"
#include "support/StageFixture.h"

namespace platform {
class GameObject;
}

// A stage fixture that plays one packaged stage to its end with a seeded player and reports how it ended.
// A run that shows no change for StallFrames while it waits, that has its moves refused again and again, that
// runs past its frame budget, or that breaks a rule of play (a line left standing on a waiting board, a piece
// naming another cell or drawn away from it, moves below zero or not falling by one per booked swap, a falling
// score, a rising goal count, a fail count not saved, pool copies still lent after the stage has ended) ends as
// stuck with the reason.
// Where the continue offer opens, the player takes it now and then; the next fail ends the run.
class StageSoak : public StageFixture, public ::testing::WithParamInterface<int> {
public:
    // Frames without any visible change before a waiting run counts as stuck (15 s of play).
    static constexpr int StallFrames = 900;
    // Drags in a row that book no move before a run counts as stuck.
    static constexpr int RefusedDrags = 40;

protected:
    uint32_t Seed() const override { return seed; }
    // Starts the world afresh for `s` (the random service and the player both follow it).
    void Restart(uint32_t s);
    // Plays the stage numbered `stage` in the current world, from its start to a clear, a fail or a stall. With
    // `goalsMet` the goals count as met from the start, so the first settled board goes into bonus time.
    SoakResult Play(int stage, bool goalsMet = false);
    // Plays SOAK_RUNS runs of the stage under test (see the test file), prints the stage's summary line and fails
    // the test for every run that got stuck.
    void Soak(bool goalsMet);

private:
    // Points a camera at the board so that world points map to screen pixels as the pieces are drawn.
    void AimCamera();
    // What is wrong with a board waiting for a move: a piece naming another cell than the one holding it, or a
    // line of three left standing. Empty when nothing is.
    std::string IdleFault() const;
    // A piece of a waiting board drawn away from its cell or hidden; empty when none is.
    std::string DrawnFault() const;
    // The cells still bursting, falling or taking layer hits, one per line.
    std::string BusyCells() const;
    uint32_t seed = 1;
    platform::GameObject* eye = nullptr;
};
