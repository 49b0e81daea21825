#pragma once
#include <vector>

#include "core/data/PanelData.h"

// The layers of one cell, lowest first (the last is the top layer).
struct Pannels {
    std::vector<PanelData> listinfo;

    template <class Self, class F>
    static void JsonFields(Self& s, F&& f) { f("listinfo", s.listinfo); }
    bool operator==(const Pannels&) const = default;
};
