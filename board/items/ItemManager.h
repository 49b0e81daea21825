#pragma once
#include <optional>
#include <vector>

#include "board/items/ItemObj.h"
#include "core/enums/ItemType.h"
#include "platform/object/Component.h"

class Board;
class Item;
class MatchManager;
#include "core/data/MysteryData.h"
#include "core/data/S_TreeData.h"

// The piece factory: one template per kind, pooled creation, and the spawn counters of the collectibles.
class ItemManager : public platform::Component {
public:
    ItemManager();
    ~ItemManager() override;

    static inline ItemManager* Instance = nullptr;

    MatchManager* MatchMgr = nullptr;
    std::vector<ItemObj> List_Item;
    int Spiral_Interval = 0, Spiral_SpawnCnt = 0;
    bool Spiral_Create = false;
    int Donut_Interval = 0, Donut_SpawnCnt = 0;
    bool Donut_Create = false;
    int TimeBomb_Interval = 0, TimeBomb_SpawnCnt = 0;
    bool TimeBomb_Create = false;
    std::optional<MysteryData> m_MysteryData;
    int Mystery_Interval = 0, Mystery_SpawnCnt = 0;
    bool Mystery_Create = false;
    int Chameleon_Interval = 0, Chameleon_SpawnCnt = 0;
    bool Chameleon_Create = false;
    int Key_Interval = 0, Key_SpawnCnt = 0;
    bool Key_Create = false;
    std::optional<S_TreeData> m_S_TreeData;

    // A piece of that kind lent from the pool under the game field; null when the kind has no template.
    Item* CreateItem(ItemType type);
    // Stage start: the spawn counters return to 0; the weight tables are loaded once.
    void Init();

    // Spawn rules of the collectibles for cell bd (istop: a spawn at a chain head); true counts a spawn.
    // Temporary: none agrees until the factory's rules land.
    bool IsCreateSpiral(Board* bd, bool istop);
    bool IsCreateDonut(Board* bd);
    bool IsCreateTimeBomb(Board* bd, bool istop);
    bool IsCreateMystery(Board* bd);
    bool IsCreateChameleon(Board* bd);
    bool IsCreateKey(Board* bd, bool istop);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
