#pragma once
#include <array>
#include <vector>

#include "platform/input/PointerHandler.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/object/Component.h"

class Board;
namespace platform {
class Collider2D;
}

// A see-through window of the guided tutorial: a rectangle `size` wide and high from the object's origin, drawn
// as a hole in the tutorial's dark overlay, with a box collider that takes the touches inside it. A window over a
// board cell hands its touches on to the piece of that cell, so the player can swap only through windows.
class UIMask : public platform::Component, public platform::PointerHandler {
public:
    // The window's rectangle: four corners, two triangles.
    struct Mesh {
        std::vector<platform::Vector3> vertices;
        std::vector<platform::Vector2> uv;
        std::vector<int> triangles;
        platform::Vector3 boundsCenter;
        platform::Vector3 boundsExtents;
    };
    static constexpr std::array<platform::Vector2, 4> SharedUV{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
    static constexpr std::array<int, 6> SharedTriangles{0, 3, 1, 2, 3, 0};
    static constexpr float ColliderThickness = 0.0002f;

    platform::Vector2 size{1, 1};
    float depth = 1;
    bool createBoxCollider = true;
    // The board cell whose piece takes this window's touches (none for a screen window).
    Board* cell = nullptr;

    // Fills the mesh from `size` and `depth` and adds, updates or removes the collider.
    void Build();
    // Moves the window's origin to the local point dMin and grows its size by dMax - dMin, then rebuilds.
    void ReshapeBounds(const platform::Vector2& dMin, const platform::Vector2& dMax);
    const Mesh& mesh() const { return m_Mesh; }
    platform::Collider2D* boxCollider() const { return m_Collider; }
    // True when the world point lies inside the window.
    bool ContainsWorld(const platform::Vector2& world) const;

    void OnPress(const platform::PointerEvent& e) override;
    void OnRelease(const platform::PointerEvent& e) override;
    void OnDragEnter(const platform::PointerEvent& e) override;

    // Drawing order of the windows' colliders inside the tutorial panel (over the overlay's).
    static constexpr int ColliderOrder = 2;

protected:
    void OnEnable() override { Build(); }

private:
    Mesh m_Mesh;
    bool hasMesh = false;
    platform::Collider2D* m_Collider = nullptr;
};
