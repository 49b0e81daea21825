/*
 * Goes through the shown cameras from the back of the list and returns the best-ranked collider of
 * the first camera that has one under the point. Earlier cameras are tried only when later ones
 * hit nothing, so rank never compares colliders across cameras.
 */
#include "platform/input/PointerPicker.h"

#include <tuple>

#include "platform/input/Collider2D.h"
#include "platform/object/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace platform {
namespace {

// Greater is nearer the viewer.
std::tuple<int, int, float, int> Rank(const Collider2D* c, int sceneIndex) {
    int layer = c->sortingLayer();
    int order = c->sortingOrder();
    if (const auto* sr = c->GetComponent<SpriteRenderer>()) {
        layer = sr->sortingLayer();
        order = sr->sortingOrder();
    }
    // Tuples compare left to right, so z counts only on equal layer and order; it is negated so
    // that z 1 beats z 2.
    return {layer, order, -c->transform()->position().z, sceneIndex};
}

}  // namespace

PointerPicker::Hit PointerPicker::Pick(const Vector2& screen) {
    const std::vector<Camera*> cameras = Camera::AllShown();
    if (cameras.empty()) return {};
    const std::vector<Collider2D*> colliders = Scene::Current().FindObjectsOfType<Collider2D>();
    for (auto cam = cameras.rbegin(); cam != cameras.rend(); ++cam) {
        // Each camera maps the pixel to its own world point, which Hit carries.
        const Vector2 world = (*cam)->ScreenToWorld(screen);
        Collider2D* best = nullptr;
        std::tuple<int, int, float, int> bestRank;
        for (int i = 0; i < static_cast<int>(colliders.size()); ++i) {
            Collider2D* c = colliders[static_cast<size_t>(i)];
            if (!c->isActiveAndEnabled() || !(*cam)->Shows(c->group()) || !c->OverlapPoint(world)) continue;
            auto rank = Rank(c, i);
            if (!best || rank > bestRank) {
                best = c;
                bestRank = rank;
            }
        }
        if (best) return {best, *cam, world};
    }
    return {};
}

}  // namespace platform
