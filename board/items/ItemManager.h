#pragma once
#include <array>
#include <optional>
#include <vector>

#include "board/items/ItemObj.h"
#include "core/enums/ItemType.h"
#include "platform/object/Component.h"

#include "core/data/MysteryData.h"
#include "core/data/S_TreeData.h"

class Board;
class Item;
class MatchManager;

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
    // Every lent plain piece goes back to the pool.
    void Init_ObjectPool_Item();

    // Per accepted move: a kind that spawned since the last move restarts its interval at 1 with no spawns
    // counted; otherwise its interval counter advances.
    void Spiral_IntervalApply();
    void Donut_IntervalApply();
    void TimeBomb_IntervalApply();
    void Mystery_IntervalApply();
    void Chameleon_IntervalApply();
    void Key_IntervalApply();

    // Spawn rules, asked by the refill for cell `bd`: true (and the spawn counted) when a piece of the kind may
    // enter there now. `istop` marks a top spawn; spirals, time bombs and keys test their spawn line only then.
    bool IsCreateSpiral(Board* bd, bool istop);
    bool IsCreateDonut(Board* bd);
    bool IsCreateTimeBomb(Board* bd, bool istop);
    bool IsCreateMystery(Board* bd);
    bool IsCreateChameleon(Board* bd);
    bool IsCreateKey(Board* bd, bool istop);

protected:
    void Awake() override;

private:
    // One collectible's spawn machinery: the factory's counters and the stage's settings they are compared with.
    struct SpawnRule {
        int& interval;
        int& spawnCnt;
        bool& created;
        const std::array<bool, 9>& line;
        const std::array<bool, 9>& lineY;
        int minExist, maxExist, stageInterval, stageSpawnCnt;
        int live;
        bool testLine;
        bool needsBottleCage;
        bool blockedInBonusTime;
    };
    bool IsCreate(const SpawnRule& rule, const Board* bd) const;
    static void IntervalApply(int& interval, int& spawnCnt, bool& created);
    void Start() override;
    void OnDestroy() override;
};
