#pragma once

// One food-truck grade and its bonuses.
struct FoodTruckinfo {
    int index = 0;
    int grade = 0;
    int openlevel = 0;
    int moveplus = 0;
    int scoreplus = 0;
    int goldplus = 0;
    int bonusplus = 0;
};
