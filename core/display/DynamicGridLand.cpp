/*
 * Stretches a grid's cells and gaps in proportion to the rectangle measured once in Awake, each
 * axis on its own.
 */
#include "core/display/DynamicGridLand.h"

#include "platform/object/GameObject.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIWidget.h"

void DynamicGridLand::Awake() {
    if (const auto* rect = GetComponent<platform::UIWidget>()) rectSize = rect->size();
    grid = GetComponent<platform::UIGrid>();
    if (grid) {
        // Kept apart from the grid's live values so that SetArrange starts from the template and
        // repeated calls do not compound.
        baseCellSize = grid->cellSize;
        baseCellSpacing = grid->spacing;
    }
    SetArrange();
}

void DynamicGridLand::SetArrange() {
    if (!grid) return;
    const platform::Vector2 base = BaseSize();
    // With the 1180 by 420 base, a 590 by 420 rectangle gives ratios 0.5 and 1: widths halve,
    // heights stay.
    const platform::Vector2 ratio{rectSize.x / base.x, rectSize.y / base.y};
    grid->cellSize = {ratio.x * baseCellSize.x, ratio.y * baseCellSize.y};
    grid->spacing = {ratio.x * baseCellSpacing.x, ratio.y * baseCellSpacing.y};
    grid->SetDirty();
}
