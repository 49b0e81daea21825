#pragma once
#include <cstdint>
#include <string>

#include "core/enums/ColorType.h"

// One timed action on an object of a how-to-play demonstration. `Type` names the action kind and
// `addData` holds its own parameters as JSON text.
struct TutorialOrderInfo {
    int32_t ID = 0;
    int32_t Order = 0;
    float Time = 1.f;
    ColorType Color = ColorType::RED;
    std::string Type;
    bool isNotUseOrder = false;
    int32_t NextOrderID = -1;
    int32_t ParticleIndex = 0;
    std::string addData;

    template <class Self, class F>
    static void JsonFields(Self& s, F&& f) {
        f("ID", s.ID);
        f("Order", s.Order);
        f("Time", s.Time);
        f("Color", s.Color);
        f("Type", s.Type);
        f("isNotUseOrder", s.isNotUseOrder);
        f("NextOrderID", s.NextOrderID);
        f("ParticleIndex", s.ParticleIndex);
        f("addData", s.addData);
    }
    bool operator==(const TutorialOrderInfo&) const = default;
};
