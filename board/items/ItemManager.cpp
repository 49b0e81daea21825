#include "board/items/ItemManager.h"

#include "board/items/Item.h"
#include "core/data/DataManager.h"
#include "core/data/MysteryData.h"
#include "core/data/S_TreeData.h"
#include "core/pool/ObjectPool.h"
#include "engine/MatchManager.h"
#include "platform/object/GameObject.h"

ItemManager::ItemManager() = default;
ItemManager::~ItemManager() = default;

void ItemManager::Awake() { Instance = this; }

void ItemManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void ItemManager::Start() { MatchMgr = MatchManager::Instance(); }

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
    if (!m_MysteryData) {
        m_MysteryData = DataManager::LoadMysteryData(0);
        if (m_MysteryData) m_MysteryData->InitTotal();
    }
    if (!m_S_TreeData) {
        m_S_TreeData = DataManager::LoadSTreeData(0);
        if (m_S_TreeData) m_S_TreeData->InitTotal();
    }
}

// Temporary spawn rules: none agrees until the factory's rules land.
bool ItemManager::IsCreateSpiral(Board* /*bd*/, bool /*istop*/) { return false; }
bool ItemManager::IsCreateDonut(Board* /*bd*/) { return false; }
bool ItemManager::IsCreateTimeBomb(Board* /*bd*/, bool /*istop*/) { return false; }
bool ItemManager::IsCreateMystery(Board* /*bd*/) { return false; }
bool ItemManager::IsCreateChameleon(Board* /*bd*/) { return false; }
bool ItemManager::IsCreateKey(Board* /*bd*/, bool /*istop*/) { return false; }
