/*
 * Answers from the game state alone; with no GameManager the answer is false.
 */
#include "economy/shop/ShopCommon.h"

#include "ui/GameManager.h"

namespace ShopCommon {

bool InStage() {
    const GameManager* gm = GameManager::Instance();
    return gm && gm->GetGameState() == GAMESTATE::ThreeMatch;
}

}  // namespace ShopCommon
