#pragma once
#include <string_view>
#include <vector>

#include "platform/math/Vector3.h"

namespace platform {

class GameObject;
class Scene;

// Placement of a scene object: local position, local rotation about the view axis (degrees), local scale,
// a parent and ordered children. World values are derived through the parents.
class Transform {
public:
    explicit Transform(GameObject* owner) : owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return owner; }

    Vector3 localPosition() const { return localPos; }
    void SetLocalPosition(const Vector3& p) { localPos = p; }
    // World position; setting it moves the local position so the world position becomes p.
    Vector3 position() const;
    void SetPosition(const Vector3& p);

    // Local rotation about the view axis in degrees, as set (not wrapped to [0, 360)).
    float localEulerZ() const { return localRotZ; }
    void SetLocalEulerZ(float degrees) { localRotZ = degrees; }
    // World rotation: the sum of the local rotations up the parent chain.
    float eulerZ() const;
    void SetEulerZ(float degrees);

    Vector3 localScale() const { return scale; }
    void SetLocalScale(const Vector3& s) { scale = s; }
    // World scale: the product of the local scales up the parent chain.
    Vector3 lossyScale() const;

    // Maps a point from this transform's local space to world space, and back.
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;

    Transform* parent() const { return parentT; }
    Transform* root() const;
    // Re-parents (null: a root of the scene), appended as the last child. With worldPositionStays the world
    // position, rotation and scale are kept; otherwise the local values are. Refuses a parent inside this subtree.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform* other) const;

    int childCount() const { return static_cast<int>(children.size()); }
    // The child at index i, or null when out of range.
    Transform* GetChild(int i) const;
    const std::vector<Transform*>& Children() const { return children; }
    // Position among the parent's children (or among the scene's roots).
    int GetSiblingIndex() const;
    // Moves to index i among the siblings (clamped to the valid range).
    void SetSiblingIndex(int i);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // The descendant at a relative path of child names ("a/b/c"), inactive ones included; null when none.
    Transform* Find(std::string_view path) const;

private:
    friend class Scene;
    friend class GameObject;
    std::vector<Transform*>& Siblings() const;

    GameObject* owner;
    Transform* parentT = nullptr;
    std::vector<Transform*> children;
    Vector3 localPos;
    float localRotZ = 0;
    Vector3 scale = Vector3::one();
};

}  // namespace platform
