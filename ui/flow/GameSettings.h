#pragma once

// Fixed play settings.
struct GameSettings {
    // The first stage from which jewels can be won.
    static constexpr int canGetJewelStageNum = 20;
};
