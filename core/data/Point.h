#pragma once
#include <cstdint>

// A board cell position of a demonstration board.
struct Point {
    int32_t x = 0;
    int32_t y = 0;

    template <class Self, class F>
    static void JsonFields(Self& s, F&& f) {
        f("x", s.x);
        f("y", s.y);
    }
    bool operator==(const Point&) const = default;
};
