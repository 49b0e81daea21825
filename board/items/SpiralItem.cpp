/*
 * Bursts a spiral in one call, with no routine: effect, sound and completion follow each other
 * directly, and the spiral goal is reported separately.
 */
#include "board/items/SpiralItem.h"

#include "board/effects/EffectManager.h"
#include "board/items/PowerPieceSupport.h"
#include "board/items/StageObjectSupport.h"

void SpiralItem::Init(Board* board, ItemType type, ColorType /*color*/, int val, bool copy) {
    CountedItem::Init(board, type, ColorType::None, val, copy);
}

void SpiralItem::Brust(Complete complete) {
    if (EffectManager* fx = StageObjectSupport::Effects()) fx->SpiralEffect(StageObjectSupport::CellPosition(*this));
    StageObjectSupport::Sound("spiral_destroy");
    // Completion does not depend on the effect facade, which may be null.
    if (complete) complete();
}

void SpiralItem::MissionApply() { PowerPieceSupport::Report(*this, MissionType::OrderN, MissionKind::Spiral); }
