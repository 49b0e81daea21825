#pragma once

// The questions a spawn asks about one cell, each answered by the piece factory's spawn rule of that kind (or, for
// food, the goal keeper, which creates the food piece itself). A rule that agrees counts its spawn.
class SpawnRules {
public:
    virtual ~SpawnRules() = default;
    // The goal keeper created a food piece in the cell; istop: a spawn at a chain head.
    virtual bool Food(bool istop) = 0;
    virtual bool Spiral(bool istop) = 0;
    virtual bool Donut() = 0;
    virtual bool TimeBomb(bool istop) = 0;
    virtual bool Mystery() = 0;
    virtual bool Chameleon() = 0;
    virtual bool Key(bool istop) = 0;
};
