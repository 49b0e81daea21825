/*
 * Maps rule answers to the piece a spawn should create, without touching the cell itself.
 * CreatorOf reads the spawner kind from a cell's flags, and Creator turns that kind into a piece;
 * TopSpawn serves spawns that have no such kind. Rules are asked lazily because agreeing has
 * effects: food is created and other spawns are counted. Asking one whose answer is then dropped
 * would upset those counts.
 */
#include "board/gravity/SpawnChoice.h"

#include "board/Board.h"
#include "board/gravity/SpawnRules.h"

namespace {
// Type None tells the spawner to skip generation, since the piece already stands in the cell.
constexpr SpawnPiece FoodCreated{ItemType::None, ColorType::None};
constexpr SpawnPiece Plain{ItemType::Normal, ColorType::Rnd};
constexpr SpawnPiece Spiral{ItemType::Spiral, ColorType::None};
constexpr SpawnPiece TimeBomb{ItemType::TimeBomb, ColorType::Rnd};
constexpr SpawnPiece Key{ItemType::Key, ColorType::Rnd};
}  // namespace

SpawnPiece SpawnChoice::TopSpawn(SpawnRules& rules) {
    // Returning at the first agreement leaves the later rules unasked. If food and spiral refuse
    // and donut agrees, time bomb and those after it are not consulted.
    if (rules.Food(true)) return FoodCreated;
    if (rules.Spiral(true)) return Spiral;
    if (rules.Donut()) return {ItemType::Donut, ColorType::None};
    if (rules.TimeBomb(true)) return TimeBomb;
    if (rules.Mystery()) return {ItemType::Mystery, ColorType::Rnd};
    if (rules.Chameleon()) return {ItemType::Chameleon, ColorType::Rnd};
    if (rules.Key(true)) return Key;
    return Plain;
}

std::optional<SpawnPiece> SpawnChoice::Creator(PanelType creator, SpawnRules& rules) {
    // These are lambdas so that the second rule runs only after the first has refused.
    auto spiralElse = [&] { return rules.Spiral(false) ? Spiral : Plain; };
    auto timeBombElse = [&] { return rules.TimeBomb(false) ? TimeBomb : Plain; };
    switch (creator) {
        case PanelType::Creator_Food: return rules.Food(false) ? FoodCreated : Plain;
        case PanelType::Creator_Sprial: return spiralElse();
        case PanelType::Creator_TimeBomb: return timeBombElse();
        // Food refused and spiral agreed gives a colourless spiral; both refused gives a plain
        // piece of random colour.
        case PanelType::Creator_Food_Sprial: return rules.Food(false) ? FoodCreated : spiralElse();
        case PanelType::Creator_Food_TimeBomb: return rules.Food(false) ? FoodCreated : timeBombElse();
        case PanelType::Creator_Sprial_TimeBomb: return rules.Spiral(false) ? Spiral : timeBombElse();
        case PanelType::Creator_Key: return rules.Key(false) ? Key : Plain;
        case PanelType::Creator_Key_Food:
            // In the kinds that include a key, the key is asked first, even before food.
            if (rules.Key(false)) return Key;
            return rules.Food(false) ? FoodCreated : Plain;
        case PanelType::Creator_Key_TimeBomb: return rules.Key(false) ? Key : timeBombElse();
        // Distinct from a plain piece: nullopt means this kind spawns nothing here.
        default: return std::nullopt;
    }
}

std::optional<PanelType> SpawnChoice::CreatorOf(const Board& cell) {
    // The first flag set decides: a cell flagged for both food and key counts as a food spawner.
    if (cell.m_IsCreatorFood) return PanelType::Creator_Food;
    if (cell.m_IsCreatorSprial) return PanelType::Creator_Sprial;
    if (cell.m_IsCreatorTimeBomb) return PanelType::Creator_TimeBomb;
    if (cell.m_IsCreatorFoodSprial) return PanelType::Creator_Food_Sprial;
    if (cell.m_IsCreatorFoodTimeBomb) return PanelType::Creator_Food_TimeBomb;
    if (cell.m_IsCreatorSprialTimeBomb) return PanelType::Creator_Sprial_TimeBomb;
    if (cell.m_IsCreatorKey) return PanelType::Creator_Key;
    if (cell.m_IsCreatorKeyFood) return PanelType::Creator_Key_Food;
    if (cell.m_IsCreatorKeyTimeBomb) return PanelType::Creator_Key_TimeBomb;
    return std::nullopt;
}
