/*
 * Answers the spawn questions for one cell by passing them to the ItemManager, or to the
 * MissionManager for food. The managers are looked up on each call, and a missing one counts as a
 * refusal, which leads the caller on to its next rule.
 */
#include "board/gravity/CellSpawnRules.h"

#include "board/items/ItemManager.h"
#include "engine/MissionManager.h"

bool CellSpawnRules::Food(bool istop) {
    MissionManager* mission = MissionManager::Instance();
    // Agreement here means the food piece has been made already, so the caller must not generate
    // another.
    return mission && mission->CreatFoodItem(&cell, istop);
}

bool CellSpawnRules::Spiral(bool istop) { return ItemManager::Instance && ItemManager::Instance->IsCreateSpiral(&cell, istop); }
bool CellSpawnRules::Donut() { return ItemManager::Instance && ItemManager::Instance->IsCreateDonut(&cell); }
bool CellSpawnRules::TimeBomb(bool istop) {
    return ItemManager::Instance && ItemManager::Instance->IsCreateTimeBomb(&cell, istop);
}
bool CellSpawnRules::Mystery() { return ItemManager::Instance && ItemManager::Instance->IsCreateMystery(&cell); }
bool CellSpawnRules::Chameleon() { return ItemManager::Instance && ItemManager::Instance->IsCreateChameleon(&cell); }
bool CellSpawnRules::Key(bool istop) { return ItemManager::Instance && ItemManager::Instance->IsCreateKey(&cell, istop); }
