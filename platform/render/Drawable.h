#pragma once
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/RenderGroup.h"

namespace platform {

// A component that draws itself with any number of draw items (widgets, meshes, particle systems). The scene
// renderer calls it once a frame while the component is shown, in scene order; each appended item gets its
// sceneIndex from the renderer, and the group tells which cameras show them.
class Drawable {
public:
    virtual ~Drawable() = default;
    virtual void AppendDrawItems(std::vector<DrawItem>& out) const = 0;
    virtual RenderGroup drawGroup() const = 0;
};

}  // namespace platform
