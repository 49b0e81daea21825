#pragma once
#include <vector>

#include "ui/map/MapPartData.h"

namespace platform {
class Camera;
class CatmullRomPath;
class GameObject;
}  // namespace platform
class GameManager;
class StageItemManager;

// Builds the world map's scenery from its parts' data: one section per part (backdrop, ground, road dots,
// decorations, the clouds of a locked part) stacked upward, each with its road; the truck, the arrival effect,
// the world camera with the map's drag scrolling, and the node template. Hands the pieces to the stage-node
// keeper and to the game manager.
class WorldMapBuilder {
public:
    // Where the first section's bottom lies (world units): the bottom edge of the view at the start camera.
    static constexpr float FirstSectionY = -6.6f;
    // Distance between road dots along the road, and the room left clear around a stage point (map units).
    static constexpr float RoadDotStep = 44.f;
    static constexpr float RoadClear = 62.f;
    static constexpr float CameraDepth = 0.5f;

    struct Result {
        platform::GameObject* worldmap = nullptr;
        platform::Camera* camera = nullptr;
    };

    // Builds the map for `parts` in the current scene; `manager` (and `gm`) may be null.
    static Result Build(const std::vector<MapPartData>& parts, StageItemManager* manager, GameManager* gm);
    // Registers the templates the map copies (the stage node, the cloud).
    static void RegisterTemplates();
    // Road-dot positions along a road (map units), evenly spaced by arc length, clear of its stage points.
    static std::vector<platform::Vector3> RoadDots(const std::vector<platform::Vector3>& road);
    // The same along the road's spline, already built.
    static std::vector<platform::Vector3> RoadDots(const platform::CatmullRomPath& spline,
                                                   const std::vector<platform::Vector3>& road);
};
