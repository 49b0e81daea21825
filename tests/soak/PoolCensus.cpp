/*
 * Counts the pool copies that are still active, once as a single number with the board's own
 * objects left out, and once as a text by template that leaves nothing out.
 */
#include "PoolCensus.h"

#include <set>

#include "board/Board.h"
#include "board/items/Item.h"
#include "board/panels/Panel.h"
#include "core/pool/ObjectPool.h"
#include "engine/MatchManager.h"
#include "platform/object/GameObject.h"

int LentBeyondTheBoard(const MatchManager* driver) {
    const ObjectPool* pool = ObjectPool::Instance;
    if (!pool) return 0;
    // What the board itself holds: each cell's item, its panel layers and its default panel.
    // Without a driver the set stays empty.
    std::set<const platform::GameObject*> standing;
    if (driver)
        for (const Board* b : driver->m_ListBoard) {
            if (const Item* it = b->m_Item.Get()) standing.insert(it->gameObject());
            for (const auto& p : b->m_ListPanel)
                if (const Panel* layer = p.Get()) standing.insert(layer->gameObject());
            if (const Panel* floor = b->m_DefaultPanel.Get()) standing.insert(floor->gameObject());
        }
    int lent = 0;
    // An active copy counts as lent. Copies that carry a Board are skipped here, since the set
    // above holds only what stands on the cells.
    for (const auto& [name, copies] : pool->objectPools)
        for (const auto& ref : copies)
            if (const platform::GameObject* o = ref.Get(); o && o->activeSelf() && !standing.count(o) &&
                                                            !o->GetComponent<Board>())
                ++lent;
    return lent;
}

std::string LentCensus() {
    const ObjectPool* pool = ObjectPool::Instance;
    if (!pool) return {};
    std::string out;
    // Cells and standing pieces count here too, so these numbers can add up to more than
    // LentBeyondTheBoard gives.
    for (const auto& [name, copies] : pool->objectPools) {
        int lent = 0;
        for (const auto& ref : copies)
            if (const platform::GameObject* o = ref.Get(); o && o->activeSelf()) ++lent;
        if (lent) out += " " + name + " " + std::to_string(lent);
    }
    return out;
}
