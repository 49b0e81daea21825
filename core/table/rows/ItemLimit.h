#pragma once

// When a booster opens and what it costs.
struct ItemLimit {
    int index = 0;
    int type = 0;
    int itemIndex = 0;
    int openStage = 0;
    int price = 0;
};
