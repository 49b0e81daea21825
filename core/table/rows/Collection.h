#pragma once

#include <string>

// One level of a collection upgrade: its bonus, the requirements of the next level, its icon and title text number.
struct Collection {
    int index = 0;
    int type = 0;
    int reward = 0;
    int level = 0;
    int stage = 0;
    int making = 0;
    int challenge = 0;
    int normal = 0;
    std::string icon;
    int textindx = 0;
};
