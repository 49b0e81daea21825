#pragma once
#include <cstdint>

// A conveyer-belt kind as a plain number.
struct ConveyerData {
    int32_t conveyertype = 0;

    template <class Self, class F>
    static void JsonFields(Self& s, F&& f) { f("conveyertype", s.conveyertype); }
    bool operator==(const ConveyerData&) const = default;
};
