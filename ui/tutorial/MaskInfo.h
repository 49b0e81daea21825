#pragma once
#include "ui/tutorial/TutorialVector.h"

// A window over a rectangle of the tutorial layer: `StartPos` its lower-left corner, `EndPos` its width and height;
// a `touch` window's centre is a touch point of its page.
struct MaskInfo {
    bool touch = false;
    TutorialVector StartPos;
    TutorialVector EndPos;

    template <class Self, class F>
    static void JsonFields(Self& s, F&& f) {
        f("touch", s.touch);
        f("StartPos", s.StartPos);
        f("EndPos", s.EndPos);
    }
    bool operator==(const MaskInfo&) const = default;
};
