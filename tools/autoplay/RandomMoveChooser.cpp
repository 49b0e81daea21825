/*
 * Lists the swaps the board allows and puts one random pick into m_Pending. A move still pending
 * blocks a new search, so repeated calls draw no extra random numbers and the seeded stream stays
 * in step.
 */
#include "tools/autoplay/RandomMoveChooser.h"

#include <algorithm>

#include "board/Board.h"
#include "board/items/Item.h"
#include "engine/MatchManager.h"
#include "platform/random/Random.h"

void RandomMoveChooser::FindMachDatas() {
    if (!m_Pending.empty()) return;
    MatchManager* mm = MatchManager::Instance();
    if (!mm) return;
    m_Moves.clear();
    for (Board* cell : mm->m_ListBoard) {
        Item* piece = cell->m_Item.Get();
        if (!piece) continue;
        for (Board* other : mm->GetCanSwitching(cell)) {
            Item* partner = other ? other->m_Item.Get() : nullptr;
            if (!partner) continue;
            // A pair found from both of its cells is listed once, so no move is twice as likely as another.
            const bool listed = std::any_of(m_Moves.begin(), m_Moves.end(), [&](const AutoMatchData& m) {
                return m.SwapA == partner && m.SwapB == piece;
            });
            if (!listed) m_Moves.push_back({piece, partner});
        }
    }
    // An empty list leaves nothing pending, and the index below needs at least one entry.
    if (m_Moves.empty()) return;
    m_Pending.push_back(m_Moves[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(m_Moves.size())))]);
}
