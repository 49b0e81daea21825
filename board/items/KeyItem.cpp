/*
 * Bursts the key with optional effect and sound, then hands it to the registered bottle cages.
 * Co_Brust does this before reporting completion, so whoever waits for the key finds the cages
 * already notified.
 */
#include "board/items/KeyItem.h"

#include "board/Board.h"
#include "board/effects/EffectManager.h"
#include "board/items/StageObjectSupport.h"
#include "board/panels/BottleCagePanel.h"
#include "platform/time/WaitFor.h"

void KeyItem::Brust(Complete complete) { StartCoroutine(Co_Brust(std::move(complete))); }

platform::Routine KeyItem::Co_Brust(Complete complete) {
    if (m_BrustEffect)
        if (EffectManager* fx = StageObjectSupport::Effects())
            fx->BrustEffect(StageObjectSupport::CellPosition(*this), m_Color);
    if (m_BrustSound) StageObjectSupport::Sound("combo1");
    BottleBurst();
    if (complete) complete();
    co_await platform::WaitFrame();
}

void KeyItem::BottleBurst() {
    // A cage may leave the list while it opens: walk a copy.
    const auto cages = Board::m_ListBottlePanel;
    // Copied entries are still Refs, so a cage destroyed during the walk comes back null and is
    // skipped.
    for (auto it = cages.rbegin(); it != cages.rend(); ++it)
        if (BottleCagePanel* cage = it->Get()) cage->BottleBurst(this);
}
