/*
 * Describes one demonstration object as plain data, with a single field walk for JSON and
 * memberwise equality.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "core/data/TutorialOrderInfo.h"
#include "core/enums/ColorType.h"
#include "core/enums/TutorialItemType.h"

// One animated object of a demonstration phase with its orders.
struct TutorialItemInfo {
    int32_t ID = 0;
    TutorialItemType Type = TutorialItemType::Item;
    int32_t ItemIndex = 0;
    float X = 0.f;
    float Y = 0.f;
    std::vector<TutorialOrderInfo> TutorialOrders;
    ColorType Color = ColorType::RED;
    // No list and an empty list are different values, and `operator==` tells them apart.
    std::optional<std::vector<int32_t>> ParticlesIndex;
    int32_t SpriteOrder = 0;

    // A new member must be added here too, or visitors never see it.
    template <class Self, class F>
    static void JsonFields(Self& s, F&& f) {
        f("ID", s.ID);
        f("Type", s.Type);
        f("ItemIndex", s.ItemIndex);
        f("X", s.X);
        f("Y", s.Y);
        f("TutorialOrders", s.TutorialOrders);
        f("Color", s.Color);
        f("ParticlesIndex", s.ParticlesIndex);
        f("SpriteOrder", s.SpriteOrder);
    }
    // `X` and `Y` compare exactly, with no tolerance.
    bool operator==(const TutorialItemInfo&) const = default;
};
