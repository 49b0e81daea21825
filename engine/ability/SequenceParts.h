#pragma once
#include "core/enums/ColorType.h"

class AbilityManager;
class Board;
class EffectManager;
class Item;
class MatchManager;
namespace platform {
class GameObject;
class Transform;
}  // namespace platform

// Small steps the effect runner's sequences share: sounds, pulses, lifts and pooled objects.
class SequenceParts {
public:
    // Plays effect clip `clip` once at full volume.
    static void Play(const char* clip);
    // The runner's effect facade, else the scene's (may be null).
    static EffectManager* Fx(const AbilityManager* am);
    // The runner's stage driver, else the scene's (may be null).
    static MatchManager* Driver(const AbilityManager* am);
    // Gives a pooled object back (hides it when there is no pool); null does nothing.
    static void ReturnToPool(platform::GameObject* object);
    // The piece scales to `peak` in `half` seconds and back to 1 in as long.
    static void Pulse(Item* piece, float peak, float half);
    // Moves `t` `units` nearer the camera.
    static void Lift(platform::Transform* t, float units);
    // The colour of the piece now on `board` (None without one).
    static ColorType PieceColor(const Board* board);
};
