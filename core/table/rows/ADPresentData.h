#pragma once

#include <string>

#include "core/enums/ItemType.h"

// One piece the in-stage gift box can place, with its draw weight; prob_index is the running sum of prob.
struct ADPresentData {
    int index = 0;
    ItemType item_type = ItemType::Normal;
    std::string decs;
    int prob = 0;
    int prob_index = 0;

    // Sum of prob over the rows of the last load.
    inline static int total_prob = 0;
};
