#pragma once
#include <cstdint>

#include "core/enums/ConveyerBeltDir.h"
#include "core/enums/ConveyerBeltType.h"

// One conveyer-belt cell, kept as pretty JSON in the `addData` of the belt's layer record.
// `WaropIndex` pairs the `Start` cell of a loop with its `End` cell.
struct ConveyerBeltInfo {
    ConveyerBeltType Type = ConveyerBeltType::Start;
    ConveyerBeltDir Dir_In = ConveyerBeltDir::Left;
    ConveyerBeltDir Dir_Out = ConveyerBeltDir::Left;
    int32_t WaropIndex = 0;

    template <class Self, class F>
    static void JsonFields(Self& s, F&& f) {
        f("Type", s.Type);
        f("Dir_In", s.Dir_In);
        f("Dir_Out", s.Dir_Out);
        f("WaropIndex", s.WaropIndex);
    }
    bool operator==(const ConveyerBeltInfo&) const = default;
};
