#include "platform/render/SceneRenderer.h"

#include <algorithm>

#include "platform/object/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/ClipRect.h"
#include "platform/render/Drawable.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"

namespace platform {
namespace {

struct Walker {
    std::vector<DrawItem>& items;
    std::vector<uint32_t>& groups;
    int index = 0;

    void Visit(const GameObject* o) {
        if (!o->activeInHierarchy()) return;
        const size_t first = items.size();
        const ClipRect* clip = nullptr;
        bool placed = false;
        Vector3 pos, scale;
        float rot = 0;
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
            if (auto* cr = dynamic_cast<const ClipRect*>(c)) {
                clip = cr;
                continue;
            }
            if (auto* sr = dynamic_cast<SpriteRenderer*>(c)) {
                if (sr->sprite().empty() || sr->alpha() <= 0) continue;
                place();
                DrawItem& d = items.emplace_back();
                d.kind = DrawItem::Kind::Sprite;
                d.name = sr->sprite();
                d.size = {sr->size().x * scale.x * (sr->flipX() ? -1.f : 1.f),
                          sr->size().y * scale.y * (sr->flipY() ? -1.f : 1.f)};
                d.color = sr->color();
                d.sortingLayer = sr->sortingLayer();
                d.sortingOrder = sr->sortingOrder();
                groups.push_back(sr->group());
            } else if (auto* tr = dynamic_cast<TextRenderer*>(c)) {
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
            } else if (auto* dr = dynamic_cast<const Drawable*>(c)) {
                const size_t first = items.size();
                dr->AppendDrawItems(items);
                for (size_t k = first; k < items.size(); ++k) {
                    items[k].sceneIndex = index++;
                    groups.push_back(dr->drawGroup());
                }
                continue;
            } else {
                continue;
            }
            DrawItem& d = items.back();
            d.center = {pos.x, pos.y};
            d.rotation = rot;
            d.z = pos.z;
            d.sceneIndex = index++;
        }
        for (const Transform* child : o->transform()->Children()) Visit(child->gameObject());
        if (clip) ClipFrom(first, *clip);
    }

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

bool DrawsBefore(const DrawItem& a, const DrawItem& b) {
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.z != b.z) return a.z > b.z;
    return a.sceneIndex < b.sceneIndex;
}

}  // namespace

void SceneRenderer::Build(DrawList& out) {
    out.width = Screen::width();
    out.height = Screen::height();
    const std::vector<Camera*> cameras = Camera::AllShown();
    out.passes.resize(cameras.size());
    scratch.clear();
    groups.clear();
    if (!cameras.empty()) {
        Walker walker{scratch, groups};
        for (const Transform* root : Scene::Current().Roots()) walker.Visit(root->gameObject());
    }
    for (size_t p = 0; p < cameras.size(); ++p) {
        const Camera* cam = cameras[p];
        DrawPass& pass = out.passes[p];
        const Vector3 c = cam->transform()->position();
        pass.center = {c.x, c.y};
        pass.orthographicSize = cam->orthographicSize();
        pass.clears = cam->clears();
        pass.background = cam->backgroundColor();
        pass.items.clear();
        for (size_t i = 0; i < scratch.size(); ++i) {
            if (cam->cullingMask() & groups[i]) pass.items.push_back(scratch[i]);
        }
        std::sort(pass.items.begin(), pass.items.end(), DrawsBefore);
    }
}

}  // namespace platform
