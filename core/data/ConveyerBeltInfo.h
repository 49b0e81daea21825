#pragma once
#include <cstdint>

#include "core/enums/ConveyerBeltDir.h"
#include "core/enums/ConveyerBeltType.h"
#include "platform/math/Vector3.h"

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

    // The side after `d`, a quarter turn clockwise on the screen (Bottom is followed by Left).
    static constexpr ConveyerBeltDir NextDir(ConveyerBeltDir d) {
        return static_cast<ConveyerBeltDir>((static_cast<int>(d) + 1) % 4);
    }
    // Pieces enter and leave on opposite sides.
    constexpr bool IsStraight() const {
        const int turn = static_cast<int>(Dir_In) - static_cast<int>(Dir_Out);
        return turn == 2 || turn == -2;
    }
    // The Euler angles (degrees) of the belt's sprite: turned by the entry side; a corner that bends the other way
    // is also mirrored (180 about the x axis).
    constexpr platform::Vector3 GetRotation() const {
        const float in = static_cast<float>(static_cast<int>(Dir_In));
        if (IsStraight() || NextDir(Dir_Out) == Dir_In) return {0, 0, -90.f * in};
        return {180, 0, 90.f * in};
    }
};
