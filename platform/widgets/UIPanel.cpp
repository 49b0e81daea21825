/*
 * Works out a panel's clip rectangle in world space and finds the panel governing an object.
 */
#include "platform/widgets/UIPanel.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/time/Time.h"

namespace platform {

bool UIPanel::WorldClip(Vector2& min, Vector2& max) const {
    if (!clips) return false;
    const Transform* t = transform();
    ClipCache& c = clipCache;
    const Vector3 local = t->localPosition();
    // The frame number is part of the test because scale, rotation and the parents' transforms are
    // not compared; a new frame forces a fresh result.
    if (c.frame == Time::frameCount() && c.size == clipRect && c.center == clipOffset && c.position.x == local.x &&
        c.position.y == local.y) {
        min = c.min, max = c.max;
        return true;
    }
    const Vector3 a = t->TransformPoint({clipOffset.x - clipRect.x * 0.5f, clipOffset.y - clipRect.y * 0.5f, 0});
    const Vector3 b = t->TransformPoint({clipOffset.x + clipRect.x * 0.5f, clipOffset.y + clipRect.y * 0.5f, 0});
    // Sorted per axis, since a negative scale swaps the corners: 50 and -50 still give -50 to 50.
    min = {std::min(a.x, b.x), std::min(a.y, b.y)};
    max = {std::max(a.x, b.x), std::max(a.y, b.y)};
    c = {Time::frameCount(), clipRect, clipOffset, local, min, max};
    return true;
}

UIPanel* UIPanel::Find(const GameObject* object) {
    // The walk starts at the object itself, so a panel's own object finds that panel.
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
        if (auto* p = t->gameObject()->GetComponent<UIPanel>()) return p;
    }
    return nullptr;
}

}  // namespace platform
