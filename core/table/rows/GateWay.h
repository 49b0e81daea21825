#pragma once

// One gate on the world map: the stage it guards, the stars it asks and the theme of the area behind it.
struct GateWay {
    int index = 0;
    int stage = 0;
    int needstar = 0;
    int theme = 0;
};
