#include "tools/autoplay/MatchingStep_Auto.h"

#include <algorithm>
#include <utility>

#include "board/Board.h"
#include "board/items/Item.h"
#include "engine/MatchManager.h"
#include "platform/random/Random.h"

namespace {
MatchManager* Driver(MatchManager* cached) { return cached ? cached : MatchManager::Instance(); }
}  // namespace

void MatchingStep_Auto::Step_Process() {
    MatchManager* mm = Driver(MatchMgr);
    if (!mm || mm->SpecialEffect) return;
    isCheckFood = false;

    CheckFood();
    Drop();
    if (!LinkCheck()) return;

    CheckMatchCondition(mm->m_ListBoard);
    Drop();
    CheckRing();
    Drop();
    CheckFood();

    const bool settled = !Busy() && !isCheckFood;
    isCheckFood = false;
    // A frame that matched ends here: the cascade goes on next frame.
    if (CountCascade() || !settled) return;
    Settle();
}

bool MatchingStep_Auto::LinkCheck() {
    MatchManager* mm = Driver(MatchMgr);
    if (!mm) return true;
    for (Board* b : mm->m_ListBoard) {
        const Item* piece = b->m_Item.Get();
        if (piece && piece->m_Board != b) {
            b->m_Item.Reset();
            return false;
        }
    }
    return true;
}

void MatchingStep_Auto::CheckFood() {
    if (DeliverFood() > 0) isCheckFood = true;
}

void MatchingStep_Auto::Drop() {
    MatchManager* mm = Driver(MatchMgr);
    if (!mm) return;
    // A uniform shuffle on the game's random stream (a sort with a random comparison is not a valid order).
    m_DropOrder = mm->m_ListDropStart;
    for (size_t i = m_DropOrder.size(); i > 1; --i) {
        const auto j = static_cast<size_t>(platform::Random::Range(0, static_cast<int>(i)));
        std::swap(m_DropOrder[i - 1], m_DropOrder[j]);
    }
    // A walk only ever acts on an empty cell: on a full board it would change nothing (the order is drawn all the
    // same, so the game's random stream is the same either way).
    if (std::none_of(mm->m_ListBoard.begin(), mm->m_ListBoard.end(), [](const Board* b) { return b->IsNowItemEmpty(); }))
        return;
    for (Board* b : m_DropOrder)
        if (b) b->MyGravityDropItemRow_Auto();
}
