#pragma once
#include <cstdint>

// What the loading overlay shows: the circle, the icon, or the circle with a text.
enum class LoadingType : int32_t {
    Circle = 0,
    Icon = 1,
    Text = 2,
};
