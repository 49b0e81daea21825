#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

// One part of the world map as its data file gives it ("Map/Region<n>.json"): the section's height and looks, the road's
// control points (z = 0: a stage point; the last one is the junction with the next part) and the decorations,
// all in map units (a hundredth of a world unit) from the section's bottom centre.
struct MapPartData {
    struct Decoration {
        std::string sprite;
        platform::Vector2 pos;
        platform::Vector2 size;
        bool flip = false;
    };

    // What a part's file may hold; a file with a number or a list outside these is refused. Coordinates and
    // sizes are map units; looks are the <n> of the ground and backdrop sprites; samples as MotionPath's.
    static constexpr float MaxExtent = 100000.f;
    static constexpr int MaxLook = 99;
    static constexpr int MaxSamples = 1024;
    static constexpr size_t MaxRoadPoints = 1000;
    static constexpr size_t MaxItems = 10000;
    static constexpr int MaxRegions = 64;

    float height = 0;
    int ground = 1;      // Map_Ground_<n>
    int background = 1;  // UI_Background_<n>
    int samples = 8;
    std::vector<platform::Vector3> road;
    std::vector<Decoration> decorations;
    // Where the clouds drift that cover the part while it is locked.
    std::vector<platform::Vector2> clouds;

    // The number of stage points of the road.
    int StagePoints() const;

    // Reads a part's data text; nothing (with `error` set to the reason, naming the field) when it is not valid
    // or a number lies outside the limits above.
    static std::optional<MapPartData> Parse(std::string_view text, std::string* error);
    // Loads "Map/Region1.json", "Map/Region2.json", ... until one is missing, and stops at the first refused
    // file; `error` names the refused file, or a missing one (the first, or one before a later file).
    static std::vector<MapPartData> LoadAll(std::string* error);
};
