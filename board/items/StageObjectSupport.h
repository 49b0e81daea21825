#pragma once
#include <string_view>

#include "platform/math/Vector3.h"

class EffectManager;
class Item;

// What the stage-object pieces share: the scene's effect facade, their cell's position and their sounds.
class StageObjectSupport {
public:
    // The stage's effect facade, or null.
    static EffectManager* Effects();
    // The position of the piece's cell (the piece's own position when it has no cell).
    static platform::Vector3 CellPosition(const Item& item);
    // Plays a sound effect once at full volume (nothing without a sound manager).
    static void Sound(std::string_view clip);
    // The auto-play tester is running (waits of seconds become none).
    static bool Instant();
};
