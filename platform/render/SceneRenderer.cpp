/*
 * Flattens the active scene tree into one list of draw items, then builds a sorted pass for each
 * shown camera. A Walker fills the items and their groups as parallel lists, so every item needs a
 * group at the same index. Build then finds the last camera that shows each item, sorts by packed
 * integer keys and fills the passes. The working lists are refilled on every build, while the type
 * classification stays for the renderer's lifetime.
 */
#include "platform/render/SceneRenderer.h"

#include <algorithm>
#include <cstring>
#include <typeinfo>

#include "platform/object/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/ClipRect.h"
#include "platform/render/Drawable.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"

namespace platform {
namespace {

using TypeKind = SceneRenderer::TypeKind;

// Signed order as unsigned order.
uint64_t Ordered(int v) { return static_cast<uint32_t>(v) ^ 0x80000000u; }

// Farther z (greater) first: the float's bits turned so that unsigned order is descending z (-0 counts as 0).
uint64_t Farther(float z) {
    // Adding positive zero turns -0 into +0; otherwise the two would get different keys and scene
    // order would not break their tie.
    z += 0.f;
    uint32_t u;
    std::memcpy(&u, &z, sizeof u);
    // Negative floats grow in bits as they fall in value, so all their bits are flipped; the
    // others get the top bit to land above them. After the final inversion z = 1 gives 0x407fffff
    // and z = 0 gives 0x7fffffff, so 1 sorts first.
    u = (u & 0x80000000u) ? ~u : (u | 0x80000000u);  // ascending z
    return ~u;
}

TypeKind Classify(const Component* c) {
    if (dynamic_cast<const ClipRect*>(c)) return {TypeKind::Clip, 0};
    if (dynamic_cast<const SpriteRenderer*>(c)) return {TypeKind::Sprite, 0};
    if (dynamic_cast<const TextRenderer*>(c)) return {TypeKind::Text, 0};
    // Drawable is not a base of Component, so this is a cross-cast. The distance between the two
    // subobjects is the same for every object of one dynamic type, which lets the cached offset
    // replace later casts.
    if (const auto* d = dynamic_cast<const Drawable*>(c))
        return {TypeKind::Drawn, reinterpret_cast<const char*>(d) - reinterpret_cast<const char*>(c)};
    return {};
}

struct Walker {
    std::vector<DrawItem>& items;
    std::vector<uint32_t>& groups;
    std::unordered_map<const void*, TypeKind>& kinds;
    int index = 0;
    const void* lastType = nullptr;
    TypeKind lastKind{};

    // Remembers the last type in front of the map, so runs of the same component type skip the
    // hash lookup. The dynamic casts run only for a type not met before.
    TypeKind KindOf(const Component* c) {
        const void* type = &typeid(*c);
        if (type == lastType) return lastKind;
        auto it = kinds.find(type);
        if (it == kinds.end()) it = kinds.emplace(type, Classify(c)).first;
        lastType = type;
        lastKind = it->second;
        return lastKind;
    }

    // Walks depth first, an object's own components before its children, and that order sets the
    // scene index. An inactive object ends the walk for its whole subtree.
    void Visit(const GameObject* o) {
        if (!o->activeInHierarchy()) return;
        // Everything appended from this index on belongs to this object or its descendants, which
        // is the range its clip covers.
        const size_t first = items.size();
        const ClipRect* clip = nullptr;
        bool placed = false;
        Vector3 pos, scale;
        float rot = 0;
        // Reads the world transform at most once per object, and not at all when no sprite or text
        // needs it.
        auto place = [&] {
            if (placed) return;
            const Transform* t = o->transform();
            pos = t->position();
            scale = t->lossyScale();
            rot = t->eulerZ();
            placed = true;
        };
        for (int i = 0; i < o->componentCount(); ++i) {
            Component* c = o->GetComponentAt(i);
            if (!c->isActiveAndEnabled()) continue;
            const TypeKind kind = KindOf(c);
            if (kind.kind == TypeKind::None) continue;
            if (kind.kind == TypeKind::Clip) {
                // Only remembered here, so a ClipRect also covers components listed before it;
                // with several enabled, the last one counts.
                clip = static_cast<const ClipRect*>(c);
                continue;
            }
            if (kind.kind == TypeKind::Sprite) {
                const auto* sr = static_cast<const SpriteRenderer*>(c);
                if (sr->sprite().empty() || sr->alpha() <= 0) continue;
                place();
                DrawItem& d = items.emplace_back();
                d.kind = DrawItem::Kind::Sprite;
                d.name = sr->sprite();
                // A flip is stored as a negative size: width 2 at scale 1.5 with flipX gives -3.
                d.size = {sr->size().x * scale.x * (sr->flipX() ? -1.f : 1.f),
                          sr->size().y * scale.y * (sr->flipY() ? -1.f : 1.f)};
                d.color = sr->color();
                d.sortingLayer = sr->sortingLayer();
                d.sortingOrder = sr->sortingOrder();
                groups.push_back(sr->group());
            } else if (kind.kind == TypeKind::Text) {
                const auto* tr = static_cast<const TextRenderer*>(c);
                if (tr->text().empty() || tr->alpha() <= 0) continue;
                place();
                DrawItem& d = items.emplace_back();
                d.kind = DrawItem::Kind::Text;
                d.name = tr->text();
                d.size = {scale.x, scale.y};
                d.fontSize = tr->fontSize() * scale.y;
                d.align = tr->alignment();
                d.color = tr->color();
                d.sortingLayer = tr->sortingLayer();
                d.sortingOrder = tr->sortingOrder();
                groups.push_back(tr->group());
            } else {
                const auto* dr = reinterpret_cast<const Drawable*>(reinterpret_cast<const char*>(c) + kind.drawableOffset);
                const size_t first = items.size();
                dr->AppendDrawItems(items);
                // One Drawable may append no items or many; each gets its own index and a group,
                // which keeps the two lists the same length.
                for (size_t k = first; k < items.size(); ++k) {
                    items[k].sceneIndex = index++;
                    groups.push_back(dr->drawGroup());
                }
                // These items carry their own position, so the shared placement below must not
                // overwrite it.
                continue;
            }
            DrawItem& d = items.back();
            d.center = {pos.x, pos.y};
            d.rotation = rot;
            d.z = pos.z;
            d.sceneIndex = index++;
        }
        for (const Transform* child : o->transform()->Children()) Visit(child->gameObject());
        // Runs after the children, so inner rectangles are already applied and this one can only
        // narrow them.
        if (clip) ClipFrom(first, *clip);
    }

    // An item already clipped to x 0..10 under a rectangle of 5..20 ends at 5..10. Rectangles that
    // do not meet leave a minimum above the maximum.
    void ClipFrom(size_t first, const ClipRect& clip) {
        for (size_t k = first; k < items.size(); ++k) {
            DrawItem& d = items[k];
            if (!d.clipped) {
                d.clipped = true;
                d.clipMin = clip.min;
                d.clipMax = clip.max;
                continue;
            }
            d.clipMin = {std::max(d.clipMin.x, clip.min.x), std::max(d.clipMin.y, clip.min.y)};
            d.clipMax = {std::min(d.clipMax.x, clip.max.x), std::min(d.clipMax.y, clip.max.y)};
        }
    }
};

}  // namespace

void SceneRenderer::Build(DrawList& out) {
    out.width = Screen::width();
    out.height = Screen::height();
    const std::vector<Camera*> cameras = Camera::AllShown();
    out.passes.resize(cameras.size());
    scratch.clear();
    groups.clear();
    // Without a shown camera there are no passes to fill, so the walk is skipped.
    if (!cameras.empty()) {
        Walker walker{scratch, groups, kinds};
        for (const Transform* root : Scene::Current().Roots()) walker.Visit(root->gameObject());
    }
    // Each item is copied into every pass that shows it but the last, which takes it over.
    lastPass.assign(scratch.size(), -1);
    // Passes are visited in ascending order, so the last write wins; -1 remains for items no
    // camera shows.
    for (size_t p = 0; p < cameras.size(); ++p) {
        const uint32_t mask = cameras[p]->cullingMask();
        for (size_t i = 0; i < scratch.size(); ++i)
            if (mask & groups[i]) lastPass[i] = static_cast<int>(p);
    }
    for (size_t p = 0; p < cameras.size(); ++p) {
        const Camera* cam = cameras[p];
        DrawPass& pass = out.passes[p];
        const Vector3 c = cam->transform()->position();
        pass.center = {c.x, c.y};
        pass.orthographicSize = cam->orthographicSize();
        pass.clears = cam->clears();
        pass.background = cam->backgroundColor();
        // Sorted by layer, then order, then farther z first, then scene order (unique, so the order is too).
        keys.clear();
        for (size_t i = 0; i < scratch.size(); ++i) {
            if (!(cam->cullingMask() & groups[i])) continue;
            const DrawItem& d = scratch[i];
            // The first field goes in the high 32 bits so that it outranks the second. Layer 1
            // with order -1 packs to 0x800000017fffffff, after everything in layer 0 and before
            // order 0 of layer 1.
            keys.push_back({Ordered(d.sortingLayer) << 32 | Ordered(d.sortingOrder),
                            Farther(d.z) << 32 | Ordered(d.sceneIndex), static_cast<uint32_t>(i)});
        }
        std::sort(keys.begin(), keys.end(), [](const SortKey& a, const SortKey& b) {
            return a.layerOrder != b.layerOrder ? a.layerOrder < b.layerOrder : a.depthIndex < b.depthIndex;
        });
        pass.items.clear();
        pass.items.reserve(keys.size());
        for (const SortKey& k : keys) {
            DrawItem& d = scratch[k.item];
            // No later pass reads a moved-from item, since the group test skips it first. This
            // relies on the camera masks staying unchanged during the build.
            if (lastPass[k.item] == static_cast<int>(p)) pass.items.push_back(std::move(d));
            else pass.items.push_back(d);
        }
    }
}

}  // namespace platform
