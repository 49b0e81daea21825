#pragma once

#include <string>

// One row of the gold shop: rows 0 to 5 are gold packs, row 6 the remove-adverts product.
struct ShopList {
    int index = 0;
    int saletype = 0;
    std::string price;
    int gold = 0;
    int salegold = 0;
};
