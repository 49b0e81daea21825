/*
 * Derives world placement from local values by walking up the parent chain, and keeps the order of
 * siblings. Nothing is cached: each world query recomputes from the current local values, so
 * moving a parent needs no update of its children. Setters for world values convert into the
 * parent's space and store only local values. Changing the parent is left to the scene.
 */
#include "platform/object/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"

namespace platform {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;

// This transform's own step from local space to its parent's space.
Vector3 ToParent(const Vector3& p, const Vector3& pos, float rotZ, const Vector3& s) {
    // Scale first, then rotate, then move. With scale 2, rotation 90 and position (5, 0), the
    // point (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
    const float c = std::cos(rotZ * kDegToRad);
    const float n = std::sin(rotZ * kDegToRad);
    const float x = p.x * s.x;
    const float y = p.y * s.y;
    return {pos.x + c * x - n * y, pos.y + n * x + c * y, pos.z + p.z * s.z};
}

Vector3 FromParent(const Vector3& q, const Vector3& pos, float rotZ, const Vector3& s) {
    // Undoes ToParent in reverse order: subtract the position, rotate back, divide by the scale. A
    // zero scale cannot be undone, so that axis gives 0 instead of a division by zero.
    const float c = std::cos(rotZ * kDegToRad);
    const float n = std::sin(rotZ * kDegToRad);
    const float dx = q.x - pos.x;
    const float dy = q.y - pos.y;
    const float x = c * dx + n * dy;
    const float y = -n * dx + c * dy;
    return {s.x != 0 ? x / s.x : 0.f, s.y != 0 ? y / s.y : 0.f, s.z != 0 ? (q.z - pos.z) / s.z : 0.f};
}

}  // namespace

Vector3 Transform::TransformPoint(const Vector3& local) const {
    Vector3 p = ToParent(local, localPos, localRotZ, scale);
    return parentT ? parentT->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    // The outermost parent is undone first and this transform last, the reverse of TransformPoint.
    const Vector3 inParent = parentT ? parentT->InverseTransformPoint(world) : world;
    return FromParent(inParent, localPos, localRotZ, scale);
}

// The local position is already in the parent's space, so this transform's own rotation and scale
// play no part.
Vector3 Transform::position() const { return parentT ? parentT->TransformPoint(localPos) : localPos; }

void Transform::SetPosition(const Vector3& p) { localPos = parentT ? parentT->InverseTransformPoint(p) : p; }

float Transform::eulerZ() const { return parentT ? parentT->eulerZ() + localRotZ : localRotZ; }

// Under a parent turned by 30 degrees, asking for 90 stores a local rotation of 60.
void Transform::SetEulerZ(float degrees) { localRotZ = parentT ? degrees - parentT->eulerZ() : degrees; }

Vector3 Transform::lossyScale() const {
    if (!parentT) return scale;
    const Vector3 p = parentT->lossyScale();
    return {p.x * scale.x, p.y * scale.y, p.z * scale.z};
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parentT) t = t->parentT;
    return const_cast<Transform*>(t);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    owner->scene()->Reparent(this, parent, worldPositionStays);
}

// A transform counts as a child of itself, since the walk starts at this.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parentT) {
        if (t == other) return true;
    }
    return false;
}

Transform* Transform::GetChild(int i) const {
    return i >= 0 && i < childCount() ? children[static_cast<size_t>(i)] : nullptr;
}

// Roots have no parent to list them, so their order lives in the scene's own list.
std::vector<Transform*>& Transform::Siblings() const {
    return parentT ? parentT->children : owner->scene()->roots;
}

int Transform::GetSiblingIndex() const {
    const auto& s = Siblings();
    auto it = std::find(s.begin(), s.end(), this);
    return it == s.end() ? 0 : static_cast<int>(it - s.begin());
}

void Transform::SetSiblingIndex(int i) {
    auto& s = Siblings();
    auto it = std::find(s.begin(), s.end(), this);
    if (it == s.end()) return;
    s.erase(it);
    // Clamped after the erase, when the list is one shorter. Moving A to 3 in [A, B, C] leaves [B,
    // C], clamps to 2 and gives [B, C, A].
    i = std::clamp(i, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + i, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        // The first child with a matching name wins and there is no backtracking: if only a second
        // "a" holds "b", the path "a/b" finds nothing.
        for (const Transform* child : t->children) {
            if (child->owner->name() == part) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        t = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    // An empty path never leaves this, and gives null.
    return t == this ? nullptr : const_cast<Transform*>(t);
}

}  // namespace platform
