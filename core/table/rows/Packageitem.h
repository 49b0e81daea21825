#pragma once

#include <string>

// One package: boosters of each kind, gold, and the price text.
struct Packageitem {
    int index = 0;
    int itemcnt = 0;
    int glodcnt = 0;
    std::string price;
};
