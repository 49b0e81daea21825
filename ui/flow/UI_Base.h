#pragma once
#include "platform/object/Component.h"
#include "core/enums/GAMESTATE.h"

// A screen root: one per game state, switched by GameManager::SetGameState.
class UI_Base : public platform::Component {
public:
    // The state this root stands for (set when the scene is built).
    GAMESTATE m_GameState = GAMESTATE::Main;

    // Runs when the root becomes the one in front.
    virtual void StartUI() = 0;
    // Runs when another root takes over, and when the root is destroyed.
    virtual void EndUI() = 0;

protected:
    void OnDestroy() override { EndUI(); }
};
