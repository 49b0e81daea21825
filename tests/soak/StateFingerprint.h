#pragma once
#include <cstdint>

class MatchManager;

// A hash of what the player could see change on the board: match state, current step, moves left, score, and per
// cell the piece (identity, kind, colour, value), the layers (kind and hits left) and the burst and fall flags.
// Animation poses are left out, so a board that only pulses or sways hashes the same.
uint64_t StateFingerprint(const MatchManager& driver);
