#pragma once

// What a store product sells.
enum class ProductKind : int {
    gold_1 = 1,
    gold_2 = 2,
    gold_3 = 3,
    gold_4 = 4,
    gold_5 = 5,
    gold_6 = 6,
    free_ads = 100,
    package_1 = 201,
    package_2 = 202,
    package_3 = 203,
    package_4 = 204,
};
