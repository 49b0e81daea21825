/*
 * Holds one piece and lists its members once under their JSON keys; the Self parameter lets that
 * list serve const and mutable pieces alike.
 */
#pragma once
#include <cstdint>

#include "core/enums/ColorType.h"
#include "core/enums/ItemType.h"

// One piece: kind, colour and kind-specific value.
struct ItemData {
    ItemType items = ItemType::Normal;
    ColorType colors = ColorType::None;
    int32_t value = 0;

    template <class Self, class F>
    static void JsonFields(Self& s, F&& f) {
        f("items", s.items);
        f("colors", s.colors);
        f("value", s.value);
    }
    bool operator==(const ItemData&) const = default;
};
