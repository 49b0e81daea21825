/*
 * Folds the driver's state and the cells in list order into one 64-bit value by feeding field
 * after field to a running byte hash. The order of the calls is part of the result. Piece
 * addresses go in too, so compare values only within one process run.
 */
#include "StateFingerprint.h"

#include "board/Board.h"
#include "board/items/Item.h"
#include "board/panels/Panel.h"
#include "core/data/Stage.h"
#include "engine/MatchManager.h"

namespace {

struct Hasher {
    uint64_t h = 1469598103934665603ull;
    // Takes the eight bytes low first, xor before multiply, so swapping two added values changes
    // the outcome.
    void Add(uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= (v >> (8 * i)) & 0xffu;
            h *= 1099511628211ull;
        }
    }
};

}  // namespace

uint64_t StateFingerprint(const MatchManager& driver) {
    Hasher h;
    h.Add(static_cast<uint64_t>(driver.m_MatchState));
    h.Add(static_cast<uint64_t>(driver.m_StepType));
    // Without a stage record, -1 goes in as all one bits.
    h.Add(static_cast<uint64_t>(driver.m_CSD ? driver.m_CSD->limit_Move : -1));
    h.Add(static_cast<uint64_t>(driver.GameScore));
    for (const Board* b : driver.m_ListBoard) {
        if (const Item* it = b->m_Item.Get()) {
            h.Add(reinterpret_cast<uintptr_t>(it));
            h.Add(static_cast<uint64_t>(it->m_ItemType));
            h.Add(static_cast<uint64_t>(it->m_Color));
            h.Add(static_cast<uint64_t>(it->m_Value));
        } else {
            // An empty cell still adds a value, marking its place in the sequence.
            h.Add(0);
        }
        for (const auto& p : b->m_ListPanel)
            if (const Panel* layer = p.Get()) {
                h.Add(static_cast<uint64_t>(layer->m_PanelType));
                h.Add(static_cast<uint64_t>(layer->Defence));
            }
        // One bit per flag: a falling cell under match check adds 2 + 8 = 10.
        h.Add((b->m_ItemBrusting ? 1u : 0u) | (b->m_DropAnim ? 2u : 0u) | (b->m_PanelBrusting ? 4u : 0u) |
              (b->m_MatchingCheck ? 8u : 0u));
    }
    return h.h;
}
