#pragma once
#include <optional>

#include "core/enums/ColorType.h"
#include "core/enums/ItemType.h"
#include "core/enums/PanelType.h"

class Board;
class SpawnRules;

// The piece to create; type None when the goal keeper has already created a food piece.
struct SpawnPiece {
    ItemType type = ItemType::Normal;
    ColorType color = ColorType::Rnd;
};

// Which piece a spawn produces, asking the rules in their fixed order and stopping at the first that agrees.
class SpawnChoice {
public:
    // A chain head: food, then spiral, donut, time bomb, mystery, chameleon, key (each as a top spawn), else a
    // plain piece.
    static SpawnPiece TopSpawn(SpawnRules& rules);
    // Below a spawner layer of `creator` kind: its stage objects in table order, else a plain piece; nullopt for a
    // kind that is no spawner of stage objects.
    static std::optional<SpawnPiece> Creator(PanelType creator, SpawnRules& rules);
    // The spawner layer kind of the cell by its creator flags (first in table order); nullopt when it has none.
    static std::optional<PanelType> CreatorOf(const Board& cell);
};
