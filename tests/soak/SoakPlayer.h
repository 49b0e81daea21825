#pragma once
#include <cstdint>
#include <random>
#include <vector>

class Board;
class MatchManager;

// A seeded stand-in for a person at the board: chooses moves among the possible ones (now and then a swap that
// makes nothing, now and then a long pause that brings up the hint) and plays them as a finger would, pressing
// on one piece, dragging onto its neighbour and lifting over several frames through the pointer input.
class SoakPlayer {
public:
    struct Move {
        Board* a = nullptr;
        Board* b = nullptr;
    };

    explicit SoakPlayer(uint32_t seed) : rng(seed) {}

    // Every pair of side neighbours whose swap makes a line of three or a two-piece combination now.
    static std::vector<Move> PossibleMoves(const MatchManager& driver);
    // The possible moves whose two pieces combine (two special pieces, a rainbow or a ghost with a partner).
    static std::vector<Move> CombiningMoves(const MatchManager& driver);
    // Every pair of side neighbours that may swap now, whether it makes anything or not.
    static std::vector<Move> SwappablePairs(const MatchManager& driver);

    // The move to play: a pair that combines when the board has one (most of the time), else usually a random
    // possible one, sometimes any swappable pair; none (a == null) when the board offers nothing.
    Move Choose(const MatchManager& driver);
    // The booster to use on this turn (0 hammer, 1 cross bomb, 2 colour thunder), or -1 for none: now and then.
    int ChooseBooster();
    // The cell to strike with `booster`: a random cell holding a piece (a coloured one for the colour thunder),
    // or null.
    Board* BoosterCell(const MatchManager& driver, int booster);
    // Frames to think before the next move: mostly a moment, sometimes long enough for the hint to show.
    int ThinkFrames();
    // A uniform draw in [0, n).
    int Draw(int n);
    // True with probability p.
    bool Chance(double p);

    // Pointer input of a drag from a to b, one stage per call: press, move over b, release. Returns true once the
    // release has been queued.
    bool DragStep(const Move& m);
    // A press and release on one cell (a tap), queued in one frame.
    static void Tap(const Board* cell);
    // A touch that is no move, queued in one frame: a tap on a piece, a drag onto a diagonal neighbour, or a press
    // on the board released far off it.
    void Fumble(const MatchManager& driver);
    // Resets the drag in progress.
    void CancelDrag() { dragStage = 0; }
    bool Dragging() const { return dragStage > 0; }

private:
    std::mt19937 rng;
    int dragStage = 0;
};
