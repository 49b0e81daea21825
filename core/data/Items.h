/*
 * Wraps a list of pieces so that it appears in JSON under one key.
 */
#pragma once
#include <vector>

#include "core/data/ItemData.h"

// A list of pieces.
struct Items {
    std::vector<ItemData> listinfo;

    template <class Self, class F>
    static void JsonFields(Self& s, F&& f) { f("listinfo", s.listinfo); }
    bool operator==(const Items&) const = default;
};
