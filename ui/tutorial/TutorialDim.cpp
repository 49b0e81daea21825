/*
 * Darkens a square around this object except where live windows lie, and puts a collider over the
 * same square. Each draw reads the windows again, brings their corners into this object's space,
 * has Cover cut the square into rectangles around them and turns each rectangle into one draw
 * item. Nothing is kept between draws, so a window that moves or hides takes effect at the next
 * one.
 */
#include "ui/tutorial/TutorialDim.h"

#include <algorithm>

#include "platform/input/Collider2D.h"
#include "platform/object/GameObject.h"
#include "platform/widgets/UIPanel.h"
#include "ui/tutorial/UIMask.h"

void TutorialDim::Awake() {
    auto* c = gameObject()->AddComponent<platform::Collider2D>();
    c->SetBox({2 * HalfExtent, 2 * HalfExtent});
    c->SetGroup(platform::RenderGroup::Interface);
    const platform::UIPanel* panel = platform::UIPanel::Find(gameObject());
    c->SetSortingLayer(panel ? panel->depth() : 0);
    c->SetSortingOrder(ColliderOrder);
}

// With h = 10 and one hole from (-2, -3) to (4, 5), xs becomes -10, -2, 4, 10 and ys becomes -10,
// -3, 5, 10. The bottom and top rows each merge into one strip and the middle row gives a piece on
// either side, four rectangles in total. Without holes the result is the whole square.
std::vector<TutorialDim::Rect> TutorialDim::Cover(const std::vector<Rect>& holes, float h) {
    std::vector<float> xs{-h, h}, ys{-h, h};
    for (const Rect& r : holes) {
        // Clamping keeps the grid inside the square; a hole wholly outside collapses onto an edge
        // and adds no cell.
        xs.push_back(std::clamp(r.min.x, -h, h));
        xs.push_back(std::clamp(r.max.x, -h, h));
        ys.push_back(std::clamp(r.min.y, -h, h));
        ys.push_back(std::clamp(r.max.y, -h, h));
    }
    for (auto* v : {&xs, &ys}) {
        std::sort(v->begin(), v->end());
        v->erase(std::unique(v->begin(), v->end()), v->end());
    }
    std::vector<Rect> out;
    for (size_t j = 0; j + 1 < ys.size(); ++j) {
        // Runs of covered grid cells along the row are merged into one rectangle.
        bool open = false;
        Rect run;
        for (size_t i = 0; i + 1 < xs.size(); ++i) {
            // Every hole edge is a grid line, so a cell lies wholly inside or outside a hole and
            // its midpoint decides for all of it, even where holes overlap.
            const platform::Vector2 mid{(xs[i] + xs[i + 1]) / 2, (ys[j] + ys[j + 1]) / 2};
            const bool hole = std::any_of(holes.begin(), holes.end(), [&](const Rect& r) {
                return mid.x > r.min.x && mid.x < r.max.x && mid.y > r.min.y && mid.y < r.max.y;
            });
            if (!hole && !open) {
                run = {{xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}};
                open = true;
            } else if (!hole) {
                run.max.x = xs[i + 1];
            } else if (open) {
                out.push_back(run);
                open = false;
            }
        }
        // A run that reaches the right edge meets no hole cell to close it, so it is stored here.
        if (open) out.push_back(run);
    }
    return out;
}

void TutorialDim::AppendDrawItems(std::vector<platform::DrawItem>& out) const {
    const platform::Transform* t = transform();
    std::vector<Rect> holes;
    for (const platform::Ref<UIMask>& w : windows) {
        const UIMask* m = w.Get();
        if (!m || !m->gameObject()->activeInHierarchy()) continue;
        // The window's corners in this object's space.
        const platform::Transform* mt = m->transform();
        const platform::Vector3 a = t->InverseTransformPoint(mt->TransformPoint({0, 0, 0}));
        const platform::Vector3 b = t->InverseTransformPoint(mt->TransformPoint({m->size.x, m->size.y, 0}));
        // A mirrored transform can swap the two corners, and Cover needs min below max on both
        // axes.
        holes.push_back({{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}});
    }
    const platform::UIPanel* panel = platform::UIPanel::Find(gameObject());
    const platform::Vector3 scale = t->lossyScale();
    for (const Rect& r : Cover(holes, HalfExtent)) {
        platform::DrawItem& d = out.emplace_back();
        d.kind = platform::DrawItem::Kind::Rect;
        const platform::Vector3 c = t->TransformPoint({(r.min.x + r.max.x) / 2, (r.min.y + r.max.y) / 2, 0});
        d.center = {c.x, c.y};
        d.z = c.z;
        d.size = {(r.max.x - r.min.x) * scale.x, (r.max.y - r.min.y) * scale.y};
        d.color = color;
        if (panel) d.color.a *= panel->alpha();
        d.sortingLayer = panel ? panel->depth() : 0;
        d.sortingOrder = DrawOrder;
    }
}
