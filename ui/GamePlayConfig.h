#pragma once
#include <string>

#include "core/enums/GAMESTATE.h"
#include "ui/GameMode.h"

// The play configuration. Only GameMode changes at run time (Stage before every stage start and when the game
// manager is disabled); the rest keeps its start-up values.
struct GamePlayConfig {
    static inline std::string UserID = "TestUser1";
    static inline std::string UserName = "TestUser1";
    static inline ::GameMode GameMode = ::GameMode::Stage;
    static inline ::GameMode SubMode = ::GameMode::Stage;
    static inline GAMESTATE GameState = GAMESTATE::Main;
    static inline int lastSelectMode = -1;
    static inline int CrruntStageIndex = 0;
    static inline std::string CrruntStageKey;

    // Back to the start-up values (scene teardown).
    static void Reset() {
        GameMode = ::GameMode::Stage;
        CrruntStageIndex = 0;
        CrruntStageKey.clear();
    }
};
