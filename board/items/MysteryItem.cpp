/*
 * Both bursts report completion on the first step of a routine that then lasts one more frame;
 * nothing here waits for the effect to finish playing.
 */
#include "board/items/MysteryItem.h"

#include "board/effects/EffectManager.h"
#include "board/items/StageObjectSupport.h"
#include "platform/time/WaitFor.h"

namespace {
platform::Routine CompleteFirst(Item::Complete complete) {
    if (complete) complete();
    co_await platform::WaitFrame();
}
}  // namespace

void MysteryItem::Brust(Complete complete) { StartCoroutine(Co_Brust(std::move(complete))); }

platform::Routine MysteryItem::Co_Brust(Complete complete) {
    // Effect and sound are suppressed separately; completion is reported even when both are off.
    if (m_BrustEffect)
        if (EffectManager* fx = StageObjectSupport::Effects())
            fx->BrustEffet_NotPiece(StageObjectSupport::CellPosition(*this), m_Color);
    if (m_BrustSound) StageObjectSupport::Sound("combo1");
    if (complete) complete();
    co_await platform::WaitFrame();
}

void MysteryItem::CombineBrust(ItemType /*combinetype*/, Complete complete) {
    StartCoroutine(CompleteFirst(std::move(complete)));
}
