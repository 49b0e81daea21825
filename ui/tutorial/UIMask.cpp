/*
 * Keeps a tutorial window's mesh and touch box in step with its size, and passes touches on to the
 * piece of the board cell it covers. Build derives both from `size` and `depth`, so a change to
 * either shows only after another Build, as ReshapeBounds does. The touch handlers look the piece
 * up at the time of the event, so they follow whatever piece the cell holds then.
 */
#include "ui/tutorial/UIMask.h"

#include "board/Board.h"
#include "board/items/Item.h"
#include "platform/input/Collider2D.h"
#include "platform/object/GameObject.h"
#include "platform/render/RenderGroup.h"
#include "platform/widgets/UIPanel.h"

void UIMask::Build() {
    const float w = size.x, h = size.y;
    hasMesh = true;  // made once, refilled after
    // Corners run bottom left, bottom right, top left, top right; SharedUV and SharedTriangles
    // depend on this order.
    m_Mesh.vertices = {{0, 0, -depth}, {w, 0, -depth}, {0, h, -depth}, {w, h, -depth}};
    m_Mesh.uv.assign(SharedUV.begin(), SharedUV.end());
    m_Mesh.triangles.assign(SharedTriangles.begin(), SharedTriangles.end());
    m_Mesh.boundsCenter = {w / 2, h / 2, 0};
    m_Mesh.boundsExtents = {w / 2, h / 2, 0};
    if (createBoxCollider) {
        // An existing collider is reused first, so repeated builds do not stack up boxes.
        if (!m_Collider) m_Collider = GetComponent<platform::Collider2D>();
        if (!m_Collider) m_Collider = gameObject()->AddComponent<platform::Collider2D>();
        m_Collider->SetEnabled(true);
        m_Collider->SetBox({w, h});
        // The window starts at its lower left corner, so the box has to be shifted by half its
        // size to cover it.
        m_Collider->SetOffset({w / 2, h / 2});
        m_Collider->SetGroup(platform::RenderGroup::Interface);
        const platform::UIPanel* panel = platform::UIPanel::Find(gameObject());
        m_Collider->SetSortingLayer(panel ? panel->depth() : 0);
        m_Collider->SetSortingOrder(ColliderOrder);
    } else if (platform::Collider2D* c = m_Collider ? m_Collider : GetComponent<platform::Collider2D>()) {
        // The collider is disabled, not destroyed; a later Build with createBoxCollider set finds
        // it again and enables it.
        c->SetEnabled(false);
        m_Collider = nullptr;
    }
}

// Both arguments are changes to the edges. With x 1 and width 4, a dMin.x of 1 and dMax.x of 0
// give x 2 and width 3, so the right edge stays at 5.
void UIMask::ReshapeBounds(const platform::Vector2& dMin, const platform::Vector2& dMax) {
    const platform::Vector3 p = transform()->localPosition();
    transform()->SetLocalPosition({p.x + dMin.x, p.y + dMin.y, p.z});
    size = {size.x + dMax.x - dMin.x, size.y + dMax.y - dMin.y};
    Build();
}

// Uses the window's own z so that only x and y decide. Points on the edge count as inside.
bool UIMask::ContainsWorld(const platform::Vector2& world) const {
    const platform::Vector3 local = transform()->InverseTransformPoint({world.x, world.y, transform()->position().z});
    return local.x >= 0 && local.y >= 0 && local.x <= size.x && local.y <= size.y;
}

// Without a cell, or with no piece in it, the touch ends here.
void UIMask::OnPress(const platform::PointerEvent&) {
    if (Item* item = cell ? cell->m_Item.Get() : nullptr) item->OnTouchPress();
}

void UIMask::OnRelease(const platform::PointerEvent&) {
    if (Item* item = cell ? cell->m_Item.Get() : nullptr) item->OnTouchRelease();
}

void UIMask::OnDragEnter(const platform::PointerEvent&) {
    if (Item* item = cell ? cell->m_Item.Get() : nullptr) item->OnTouchEnter();
}
