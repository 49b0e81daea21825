#pragma once

#include <string>

// One gold price, read by list position (continues, boosters, star gold, gateway unlock).
struct BuyPrice {
    int index = 0;
    std::string type;
    int typeindex = 0;
    int buyprice = 0;
};
