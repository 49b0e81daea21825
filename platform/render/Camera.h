#pragma once
#include <cstdint>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/object/Component.h"
#include "platform/render/Color.h"
#include "platform/render/RenderGroup.h"

namespace platform {

// An orthographic view centred on its object's world x/y (rotation and scale ignored). Shown cameras draw
// in ascending depth, each over the previous; each shows the renderers whose group is in its mask.
class Camera : public Component {
public:
    // Half the visible height in world units.
    float orthographicSize() const { return orthoSize; }
    void SetOrthographicSize(float value) { orthoSize = value; }

    float depth() const { return camDepth; }
    void SetDepth(float value) { camDepth = value; }

    // Bitwise or of RenderGroup values shown by this camera.
    uint32_t cullingMask() const { return mask; }
    void SetCullingMask(uint32_t value) { mask = value; }
    bool Shows(RenderGroup g) const { return (mask & g) != 0; }

    // When set, the camera fills the screen with its background colour before drawing.
    bool clears() const { return clearFirst; }
    void SetClears(bool value) { clearFirst = value; }
    Color backgroundColor() const { return background; }
    void SetBackgroundColor(const Color& c) { background = c; }

    // Screen pixel (origin top-left, y down, Screen size) to world x/y on this camera's plane, and back.
    Vector2 ScreenToWorld(const Vector2& screen) const;
    Vector2 WorldToScreen(const Vector3& world) const;
    // World units per screen pixel.
    float UnitsPerPixel() const;

    // Shown cameras in drawing order (ascending depth; equal depths in the order they were shown).
    static std::vector<Camera*> AllShown();
    // The shown camera of lowest depth, or null.
    static Camera* Main();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float orthoSize = 5;
    float camDepth = 0;
    uint32_t mask = RenderGroup::AllGroups;
    bool clearFirst = false;
    Color background = Color::black();
};

}  // namespace platform
