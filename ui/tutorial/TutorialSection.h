#pragma once
#include <vector>

class TutorialOrder;

// The orders of a demonstration phase that start together, by their section number.
struct TutorialSection {
    int OrderIndex = 0;
    std::vector<TutorialOrder*> OrderList;
};
