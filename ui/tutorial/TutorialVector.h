#pragma once

// A 2D value of an authored tutorial page (a cell coordinate, an offset, a corner or a size).
struct TutorialVector {
    float x = 0.f;
    float y = 0.f;

    template <class Self, class F>
    static void JsonFields(Self& s, F&& f) {
        f("x", s.x);
        f("y", s.y);
    }
    bool operator==(const TutorialVector&) const = default;
};
