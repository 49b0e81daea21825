#pragma once
#include <cstdint>

namespace platform {

// Coarse groups that cameras show or cull; a camera's mask is a bitwise or of these.
enum RenderGroup : uint32_t {
    World = 1u << 0,      // world map and backgrounds
    Board = 1u << 1,      // the play grid: tiles, pieces, effects
    Interface = 1u << 2,  // screens, popups, widgets
    AllGroups = 0xffffffffu,
};

}  // namespace platform
