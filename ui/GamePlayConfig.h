#pragma once
#include <string>

#include "ui/GameMode.h"

// The play configuration: the stage a start without arguments names.
struct GamePlayConfig {
    static inline ::GameMode GameMode = ::GameMode::Stage;
    static inline int CrruntStageIndex = 0;
    static inline std::string CrruntStageKey;

    // Back to the start-up values (scene teardown).
    static void Reset() {
        GameMode = ::GameMode::Stage;
        CrruntStageIndex = 0;
        CrruntStageKey.clear();
    }
};
