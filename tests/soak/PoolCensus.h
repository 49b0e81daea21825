#pragma once
#include <string>

class MatchManager;

// Pool copies lent out beyond the pieces and layers standing on the board of `driver` (all lent copies when there
// is no driver): what passing effects hold. Back to its stage-start level once a stage has ended and its effects
// have played out.
int LentBeyondTheBoard(const MatchManager* driver);
// The pool's lent copies by template (" Name count" each), for a report.
std::string LentCensus();
