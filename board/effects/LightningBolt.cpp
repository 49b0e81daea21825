/*
 * Draws a jagged bolt between two objects as a mesh band. Trigger rolls new kinks and a texture
 * column and sets live; Update then rebuilds the geometry each frame, so the band follows moving
 * ends, and rolls again after refreshTime if randomFrames is set. OnDisable clears live, so a bolt
 * needs a new Trigger after being disabled.
 */
#include "board/effects/LightningBolt.h"

#include <algorithm>
#include <cmath>

#include "platform/object/Transform.h"
#include "platform/anim/ParticleRandom.h"
#include "platform/time/Time.h"

void LightningBolt::Trigger() {
    const int n = std::max(generations, 1);
    // A bolt of n segments has n - 1 inner joints, so generations 4 gives three offsets, and 1 or
    // less gives a straight bolt.
    jag.assign(static_cast<size_t>(n - 1), 0.f);
    for (float& j : jag) j = platform::ParticleRandom::Range(-chaos, chaos);
    frame = platform::ParticleRandom::Range(0, std::max(columns, 1));
    sinceRefresh = 0;
    live = true;
    Rebuild();
}

void LightningBolt::Update() {
    if (!live) return;
    sinceRefresh += platform::Time::deltaTime();
    if (randomFrames && sinceRefresh >= refreshTime) {
        Trigger();
        return;
    }
    Rebuild();
}

void LightningBolt::OnDisable() {
    live = false;
    points.clear();
    mesh = {};
}

void LightningBolt::Rebuild() {
    platform::GameObject* a = startObject.Get();
    platform::GameObject* b = endObject.Get();
    points.clear();
    mesh = {};
    if (!a || !b) return;
    const platform::Vector3 p0 = a->transform()->position() + startOffset;
    const platform::Vector3 p1 = b->transform()->position() + endOffset;
    const platform::Vector3 d = p1 - p0;
    const float length = std::hypot(d.x, d.y);
    const platform::Vector3 side = length > 0 ? platform::Vector3{-d.y / length, d.x / length, 0} : platform::Vector3{};
    const size_t n = jag.size() + 1;
    for (size_t i = 0; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        // Offsets are fractions of the bolt's length, so the shape keeps its proportions when the
        // ends move: 0.1 on a length of 4 shifts a joint by 0.4. Both ends stay unshifted.
        const float off = (i == 0 || i == n) ? 0.f : jag[i - 1] * length;
        points.push_back(p0 + d * t + side * off);
    }
    // A band of two vertices per point, its width tapering towards the end.
    const float u0 = static_cast<float>(frame) / static_cast<float>(std::max(columns, 1));
    const float u1 = u0 + 1.f / static_cast<float>(std::max(columns, 1));
    for (size_t i = 0; i < points.size(); ++i) {
        const platform::Vector3 prev = points[i == 0 ? 0 : i - 1], next = points[std::min(i + 1, points.size() - 1)];
        const float dx = next.x - prev.x, dy = next.y - prev.y;
        const float len = std::hypot(dx, dy);
        const float nx = len > 0 ? -dy / len : 0, ny = len > 0 ? dx / len : 0;
        const float t = static_cast<float>(i) / static_cast<float>(points.size() - 1);
        // The half-width narrows from 0.5 * width at the start to 0.2 * width at the end.
        const float w = width * 0.5f * (1.f - 0.6f * t);
        const float v = t;
        mesh.positions.push_back({points[i].x + nx * w, points[i].y + ny * w});
        mesh.positions.push_back({points[i].x - nx * w, points[i].y - ny * w});
        mesh.uvs.push_back({u0, v});
        mesh.uvs.push_back({u1, v});
        mesh.colors.push_back(color);
        mesh.colors.push_back(color);
    }
    // Each step joins two neighbouring vertex pairs into two triangles; 4 points give 8 vertices,
    // 3 steps and 18 indices.
    for (int v = 0; v + 3 < static_cast<int>(mesh.positions.size()); v += 2) {
        mesh.indices.insert(mesh.indices.end(), {v, v + 1, v + 2, v + 1, v + 3, v + 2});
    }
    mesh.texture = texture;
}

void LightningBolt::AppendDrawItems(std::vector<platform::DrawItem>& out) const {
    if (mesh.indices.empty()) return;
    platform::DrawItem item;
    item.kind = platform::DrawItem::Kind::Mesh;
    // The item only points at this bolt's mesh, so the bolt must outlive the use of the item.
    item.mesh = &mesh;
    item.color = platform::Color::white();
    item.sortingLayer = sortingLayer;
    item.sortingOrder = sortingOrder;
    item.z = points.empty() ? 0 : points.front().z;
    out.push_back(std::move(item));
}
