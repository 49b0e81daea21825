#pragma once
#include <string>

// One truck of the packaged truck list.
struct ItemInfo {
    int ID = 0;
    std::string NAME;
    std::string ICON;
    int BUY_COST = 0;
};
