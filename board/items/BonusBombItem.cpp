/*
 * Starts the bonus blast and completes after a fixed wait, whether or not a runner exists.
 */
#include "board/items/BonusBombItem.h"

#include "board/items/PowerPieceSupport.h"
#include "engine/AbilityManager.h"
#include "platform/time/WaitFor.h"

namespace {
constexpr int BonusBombRange = 1;
}  // namespace

void BonusBombItem::Brust(Complete complete) { StartCoroutine(Co_Brust(std::move(complete))); }

// The callback is taken by value so that it lives in the coroutine across the wait.
platform::Routine BonusBombItem::Co_Brust(Complete complete) {
    if (AbilityManager* am = PowerPieceSupport::Runner()) am->Ability_BonusBomb(m_Board, BonusBombRange);
    co_await platform::WaitSeconds(BrustTime);
    if (complete) complete();
}
