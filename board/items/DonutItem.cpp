/*
 * Sets up a donut with ColorType::None, so that SetColor chooses no sprite for it, and bursts it
 * by starting effect and sound and then completing without waiting for either to end.
 */
#include "board/items/DonutItem.h"

#include "board/effects/EffectManager.h"
#include "board/items/PowerPieceSupport.h"
#include "board/items/StageObjectSupport.h"
#include "platform/time/WaitFor.h"

void DonutItem::Init(Board* board, ItemType type, ColorType /*color*/, int val, bool copy) {
    CountedItem::Init(board, type, ColorType::None, val, copy);
}

void DonutItem::Brust(Complete complete) { StartCoroutine(Co_Brust(std::move(complete))); }

platform::Routine DonutItem::Co_Brust(Complete complete) {
    // Without an effect manager the sound and the completion still happen.
    if (EffectManager* fx = StageObjectSupport::Effects()) fx->DonutEffect(StageObjectSupport::CellPosition(*this));
    StageObjectSupport::Sound("holycup_destroy");
    if (complete) complete();
    co_await platform::WaitFrame();
}

void DonutItem::MissionApply() { PowerPieceSupport::Report(*this, MissionType::OrderN, MissionKind::Donut); }
