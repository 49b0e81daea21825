#pragma once
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/render/Drawable.h"

// A lightning bolt between two objects, drawn as a jagged band of triangles. Each trigger (and, with random
// frames, every few frames) draws a new jag from the seeded random stream.
class LightningBolt : public platform::Component, public platform::Drawable {
public:
    platform::Ref<platform::GameObject> startObject, endObject;
    platform::Vector3 startOffset, endOffset;
    // Columns of the bolt texture's frame grid; a frame spans 1 / columns of the texture across.
    int columns = 1;
    bool randomFrames = false;
    // Straight segments of the bolt, the sideways jag as a share of its length, its width and colour.
    int generations = 10;
    float chaos = 0.12f;
    float width = 0.12f;
    float refreshTime = 0.05f;
    platform::Color color{0.75f, 0.9f, 1.f, 1.f};
    std::string texture = "Effect_Bolt";
    int sortingLayer = 0;
    int sortingOrder = 20;

    // Draws a new jag and restarts the frame animation.
    void Trigger();
    // The bolt's points in world units (both ends included), and the band drawn along them.
    const std::vector<platform::Vector3>& Points() const { return points; }
    const platform::MeshData& Mesh() const { return mesh; }
    int Frame() const { return frame; }

    void AppendDrawItems(std::vector<platform::DrawItem>& out) const override;
    platform::RenderGroup drawGroup() const override { return platform::RenderGroup::Board; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Rebuild();
    std::vector<float> jag;   // sideways offset of each inner point, a share of the length
    std::vector<platform::Vector3> points;
    platform::MeshData mesh;
    float sinceRefresh = 0;
    int frame = 0;
    bool live = false;
};
