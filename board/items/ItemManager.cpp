/*
 * Lends pieces from the object pool and decides when the refill may bring in six collectible
 * kinds. Each kind's query bundles its counters, the stage's limits and the number of live pieces
 * into a SpawnRule; the shared IsCreate checks that rule and books a granted spawn. The kind's
 * IntervalApply call then closes the move, either restarting the interval or letting it grow. Init
 * has to run before a stage's first query, because the counters otherwise carry over.
 */
#include "board/items/ItemManager.h"

#include "board/Board.h"
#include "board/items/ChameleonItem.h"
#include "board/items/DonutItem.h"
#include "board/items/Item.h"
#include "board/items/KeyItem.h"
#include "board/items/MysteryItem.h"
#include "board/items/SpiralItem.h"
#include "board/items/TimeBombItem.h"
#include "core/data/DataManager.h"
#include "core/data/MysteryData.h"
#include "core/data/S_TreeData.h"
#include "core/data/Stage.h"
#include "core/pool/ObjectPool.h"
#include "engine/MatchManager.h"
#include "platform/object/GameObject.h"

ItemManager::ItemManager() = default;
ItemManager::~ItemManager() = default;

void ItemManager::Awake() { Instance = this; }

// Clears the shared pointer only while it still names this object, so a manager that has since
// claimed Instance in its Awake keeps it.
void ItemManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void ItemManager::Start() { MatchMgr = MatchManager::Instance(); }

// The first row of the kind decides; later duplicates are not reached. A missing pool, object or
// Item component also gives null, so callers must check the result.
Item* ItemManager::CreateItem(ItemType type) {
    for (const ItemObj& row : List_Item) {
        if (row.m_ItemType != type) continue;
        ObjectPool* pool = ObjectPool::Instance;
        MatchManager* mm = MatchManager::Instance();
        platform::GameObject* field = mm ? mm->GameField.Get() : nullptr;
        if (!pool) return nullptr;
        platform::GameObject* obj = pool->GetObject(row.m_ItemObj, field ? field->transform() : nullptr);
        return obj ? obj->GetComponent<Item>() : nullptr;
    }
    return nullptr;
}

void ItemManager::Init() {
    Spiral_Interval = Spiral_SpawnCnt = 0;
    Donut_Interval = Donut_SpawnCnt = 0;
    TimeBomb_Interval = TimeBomb_SpawnCnt = 0;
    Mystery_Interval = Mystery_SpawnCnt = 0;
    Chameleon_Interval = Chameleon_SpawnCnt = 0;
    Key_Interval = Key_SpawnCnt = 0;
    // Loading is tried only while the table is empty, so InitTotal runs once per loaded table, and
    // a load that yields nothing is tried again at the next Init.
    if (!m_MysteryData) {
        m_MysteryData = DataManager::LoadMysteryData(0);
        if (m_MysteryData) m_MysteryData->InitTotal();
    }
    if (!m_S_TreeData) {
        m_S_TreeData = DataManager::LoadSTreeData(0);
        if (m_S_TreeData) m_S_TreeData->InitTotal();
    }
}

void ItemManager::Init_ObjectPool_Item() {
    for (const ItemObj& row : List_Item) {
        if (row.m_ItemType != ItemType::Normal) continue;
        if (ObjectPool* pool = ObjectPool::Instance) pool->Restore_Obj(row.m_ItemObj);
        return;
    }
}

// ---- collectible spawns -----------------------------------------------------------------------------------------

void ItemManager::IntervalApply(int& interval, int& spawnCnt, bool& created) {
    // With a stage interval of 3, a spawn sets the counter to 1 here, and two further moves
    // without a spawn bring it to 3, where IsCreate lets the kind in again.
    if (created) {
        created = false;
        spawnCnt = 0;
        interval = 1;
    } else {
        ++interval;
    }
}

void ItemManager::Spiral_IntervalApply() { IntervalApply(Spiral_Interval, Spiral_SpawnCnt, Spiral_Create); }
void ItemManager::Donut_IntervalApply() { IntervalApply(Donut_Interval, Donut_SpawnCnt, Donut_Create); }
void ItemManager::TimeBomb_IntervalApply() { IntervalApply(TimeBomb_Interval, TimeBomb_SpawnCnt, TimeBomb_Create); }
void ItemManager::Mystery_IntervalApply() { IntervalApply(Mystery_Interval, Mystery_SpawnCnt, Mystery_Create); }
void ItemManager::Chameleon_IntervalApply() {
    IntervalApply(Chameleon_Interval, Chameleon_SpawnCnt, Chameleon_Create);
}
void ItemManager::Key_IntervalApply() { IntervalApply(Key_Interval, Key_SpawnCnt, Key_Create); }

bool ItemManager::IsCreate(const SpawnRule& r, const Board* bd) const {
    const MatchManager* mm = MatchManager::Instance();
    const Stage* stage = mm ? mm->m_CSD.get() : nullptr;
    if (!bd || !stage) return false;
    if (r.testLine) {
        // The row flag counts only on gravity stages. X and Y index arrays of nine without a
        // check, so both must lie in 0 to 8.
        const bool onLine = r.line[static_cast<size_t>(bd->X)] && (!stage->isUseGravity || r.lineY[static_cast<size_t>(bd->Y)]);
        if (!onLine) return false;
    }
    if (r.needsBottleCage && Board::m_ListBottlePanel.empty()) return false;
    if (r.live >= r.maxExist) return false;
    if (r.interval < r.stageInterval) return false;
    // Being below the minimum lifts the spawn limit, but not the interval test above. With minimum
    // 1, maximum 3 and 2 spawns allowed, 1 live and 2 spawned is refused, while 0 live and 2
    // spawned passes.
    if (!(r.live < r.minExist || r.spawnCnt < r.stageSpawnCnt)) return false;
    if (r.blockedInBonusTime && mm->m_MatchState == MatchState::BonusTime) return false;
    // The rule's references let this const method update the counters. A true answer is already
    // booked, so ask only when the piece will be placed.
    r.created = true;
    ++r.spawnCnt;
    return true;
}

namespace {
const Stage& StageInPlay() {
    // SpawnRule keeps references to the stage's line arrays, so the fallback has to outlive the
    // call, which a static does.
    static const Stage none;
    const MatchManager* mm = MatchManager::Instance();
    return mm && mm->m_CSD ? *mm->m_CSD : none;
}
}  // namespace

bool ItemManager::IsCreateSpiral(Board* bd, bool istop) {
    const Stage& s = StageInPlay();
    // Values match SpawnRule by position; the last three are testLine, needsBottleCage and
    // blockedInBonusTime.
    return IsCreate({Spiral_Interval, Spiral_SpawnCnt, Spiral_Create, s.SpiralSpawnLine, s.SpiralSpawnLineY,
                     s.Spiral_MinExist, s.Spiral_MaxExist, s.Spiral_Interval, s.Spiral_SpawnCnt, SpiralItem::m_Count,
                     istop, false, false},
                    bd);
}

bool ItemManager::IsCreateDonut(Board* bd) {
    const Stage& s = StageInPlay();
    return IsCreate({Donut_Interval, Donut_SpawnCnt, Donut_Create, s.DonutSpawnLine, s.DonutSpawnLineY,
                     s.Donut_MinExist, s.Donut_MaxExist, s.Donut_Interval, s.Donut_SpawnCnt, DonutItem::m_Count, true,
                     false, false},
                    bd);
}

bool ItemManager::IsCreateTimeBomb(Board* bd, bool istop) {
    const Stage& s = StageInPlay();
    return IsCreate({TimeBomb_Interval, TimeBomb_SpawnCnt, TimeBomb_Create, s.TimeBombSpawnLine, s.TimeBombSpawnLineY,
                     s.TimeBomb_MinExist, s.TimeBomb_MaxExist, s.TimeBomb_Interval, s.TimeBomb_SpawnCnt,
                     TimeBombItem::m_Count, istop, false, true},
                    bd);
}

bool ItemManager::IsCreateMystery(Board* bd) {
    const Stage& s = StageInPlay();
    return IsCreate({Mystery_Interval, Mystery_SpawnCnt, Mystery_Create, s.MysterySpawnLine, s.MysterySpawnLineY,
                     s.Mystery_MinExist, s.Mystery_MaxExist, s.Mystery_Interval, s.Mystery_SpawnCnt,
                     MysteryItem::m_Count, true, false, true},
                    bd);
}

bool ItemManager::IsCreateChameleon(Board* bd) {
    const Stage& s = StageInPlay();
    return IsCreate({Chameleon_Interval, Chameleon_SpawnCnt, Chameleon_Create, s.ChameleonSpawnLine,
                     s.ChameleonSpawnLineY, s.Chameleon_MinExist, s.Chameleon_MaxExist, s.Chameleon_Interval,
                     s.Chameleon_SpawnCnt, ChameleonItem::m_Count, true, false, true},
                    bd);
}

bool ItemManager::IsCreateKey(Board* bd, bool istop) {
    const Stage& s = StageInPlay();
    return IsCreate({Key_Interval, Key_SpawnCnt, Key_Create, s.KeySpawnLine, s.KeySpawnLineY, s.Key_MinExist,
                     s.Key_MaxExist, s.Key_Interval, s.Key_SpawnCnt, KeyItem::m_Count, istop, true, true},
                    bd);
}
