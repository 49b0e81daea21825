#pragma once
#include "ui/tutorial/TutorialVector.h"

// A window over one board cell: `coordinate` is truncated to the cell's column and row; `addPos` moves the window
// in layer units (x added, y subtracted); a `touch` cell is a touch point of its page.
struct BoardInfo {
    bool touch = false;
    TutorialVector coordinate;
    TutorialVector addPos;

    template <class Self, class F>
    static void JsonFields(Self& s, F&& f) {
        f("touch", s.touch);
        f("coordinate", s.coordinate);
        f("addPos", s.addPos);
    }
    bool operator==(const BoardInfo&) const = default;
};
