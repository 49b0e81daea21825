/*
 * Places active children by their running number, so hidden ones leave no gap. Update compares the
 * active count with placedCount, which starts at -1; a change that keeps the count needs SetDirty.
 */
#include "platform/widgets/UIGrid.h"

#include "platform/object/GameObject.h"
#include "platform/widgets/UIWidget.h"

namespace platform {

void UIGrid::Reposition() {
    dirty = false;
    Vector2 origin;
    if (const auto* w = GetComponent<UIWidget>()) origin = {w->localMin().x, w->localMax().y};
    int i = 0;
    for (Transform* child : transform()->Children()) {
        if (!child->gameObject()->activeSelf()) continue;
        const int col = maxPerLine > 0 ? i % maxPerLine : i;
        const int row = maxPerLine > 0 ? i / maxPerLine : 0;
        const Vector3 p = child->localPosition();
        // With cells of 100, spacing 10 and 3 per line, i = 4 gives column 1, row 1: centre (160,
        // -160) from the origin.
        child->SetLocalPosition({origin.x + cellSize.x * 0.5f + col * (cellSize.x + spacing.x),
                                 origin.y - cellSize.y * 0.5f - row * (cellSize.y + spacing.y), p.z});
        ++i;
    }
    placedCount = i;
}

void UIGrid::Update() {
    int shown = 0;
    for (Transform* child : transform()->Children()) shown += child->gameObject()->activeSelf();
    if (dirty || shown != placedCount) Reposition();
}

}  // namespace platform
