#pragma once
#include <cstdint>

// One sample of the outline grid: its cell, whether it belongs to the set being outlined, and its region label.
struct MeshInfo {
    int32_t x = 0;
    int32_t y = 0;
    bool Exist = false;
    int32_t Label = 0;
};
