#pragma once
#include <array>
#include <cstdint>

class Board;

// Visit counts of one upstream walk of the instant gravity, by cell: a walk that keeps coming back to a cell (a
// loop of drop directions) gives up there.
class DropVisits {
public:
    // A walk gives up when it arrives at a cell it has already reached this many times.
    static constexpr int Limit = 811;
    // Counts an arrival at `cell` (the first one counts 0); false when the cell had already been reached Limit
    // times.
    bool Arrive(const Board* cell);
    // The count of `cell`: 0 before and after its first arrival, one more for each later one.
    int operator[](const Board* cell) const;

private:
    static constexpr int Cells = 81;
    // Arrivals so far (0: never reached).
    std::array<int16_t, Cells> arrivals{};
};
