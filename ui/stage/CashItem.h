#pragma once

// The boosters a player can use during a stage.
enum class CashItem : int { None = -1, Hammer = 0, Bomb = 1, Lightning = 2 };
