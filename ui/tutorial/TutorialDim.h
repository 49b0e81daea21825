#pragma once
#include <vector>

#include "platform/input/PointerHandler.h"
#include "platform/math/Vector2.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/render/Color.h"
#include "platform/render/Drawable.h"

class UIMask;

// The dark overlay of the guided tutorial: covers the whole tutorial layer except its windows, and swallows every
// touch that does not land in a window.
class TutorialDim : public platform::Component, public platform::Drawable, public platform::PointerHandler {
public:
    // Half the covered square in layer units (beyond any screen's edge).
    static constexpr float HalfExtent = 700.f;
    static constexpr int ColliderOrder = 1;
    static constexpr int DrawOrder = 1;
    platform::Color color{0, 0, 0, 0.7f};
    std::vector<platform::Ref<UIMask>> windows;

    // The uncovered rectangles in layer units: min and max corners of each window.
    struct Rect {
        platform::Vector2 min, max;
    };
    // The covered rectangles of the square [-h, h]² with the holes cut out (a grid over the holes' edges).
    static std::vector<Rect> Cover(const std::vector<Rect>& holes, float h);

    void AppendDrawItems(std::vector<platform::DrawItem>& out) const override;
    platform::RenderGroup drawGroup() const override { return platform::RenderGroup::Interface; }

protected:
    void Awake() override;
};
