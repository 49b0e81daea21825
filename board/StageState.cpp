/*
 * Resets the shared state by assignment, so references into it stay bound.
 */
#include "board/StageState.h"

void StageState::Begin() { Current() = StageState{}; }
