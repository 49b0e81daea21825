#pragma once

// A gold box on the world map: the 1-based stage that carries it and the gold inside.
struct GoldBoxStage {
    int index = 0;
    int stage = 0;
    int gold = 0;
};
