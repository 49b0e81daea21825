#include "platform/widgets/UIPanel.h"

#include <algorithm>

#include "platform/object/GameObject.h"

namespace platform {

bool UIPanel::WorldClip(Vector2& min, Vector2& max) const {
    if (!clips) return false;
    const Transform* t = transform();
    const Vector3 a = t->TransformPoint({clipOffset.x - clipRect.x * 0.5f, clipOffset.y - clipRect.y * 0.5f, 0});
    const Vector3 b = t->TransformPoint({clipOffset.x + clipRect.x * 0.5f, clipOffset.y + clipRect.y * 0.5f, 0});
    min = {std::min(a.x, b.x), std::min(a.y, b.y)};
    max = {std::max(a.x, b.x), std::max(a.y, b.y)};
    return true;
}

UIPanel* UIPanel::Find(const GameObject* object) {
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
        if (auto* p = t->gameObject()->GetComponent<UIPanel>()) return p;
    }
    return nullptr;
}

}  // namespace platform
