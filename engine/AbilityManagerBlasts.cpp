// The blocker blasts of the effect runner.
#include "board/Board.h"
#include "engine/AbilityManager.h"

// ---- blocker blasts ---------------------------------------------------------------------------------------------

platform::Routine AbilityManager::Co_Ability_CakePanel(Board* board, Complete complete) {
    if (!board) co_return;
    if (complete) complete();
}
