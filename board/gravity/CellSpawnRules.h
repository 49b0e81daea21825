#pragma once
#include "board/gravity/SpawnRules.h"

class Board;

// The live answers for one cell: the piece factory's spawn rules and the goal keeper's food rule (no factory or
// goal keeper: nothing spawns but plain pieces).
class CellSpawnRules : public SpawnRules {
public:
    explicit CellSpawnRules(Board& cell) : cell(cell) {}
    bool Food(bool istop) override;
    bool Spiral(bool istop) override;
    bool Donut() override;
    bool TimeBomb(bool istop) override;
    bool Mystery() override;
    bool Chameleon() override;
    bool Key(bool istop) override;

private:
    Board& cell;
};
