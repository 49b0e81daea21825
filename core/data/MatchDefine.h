#pragma once

// Board constants.
struct MatchDefine {
    static constexpr int MaxX = 9;       // columns
    static constexpr int MaxY = 9;       // rows
    static constexpr int MaxColor = 6;   // colours a stage can use
    static constexpr int CellCount = MaxX * MaxY;
    static constexpr float BoardWidth = 0.72f;   // cell pitch along X, world units
    static constexpr float BoardHeight = 0.72f;  // cell pitch along Y, world units
};
