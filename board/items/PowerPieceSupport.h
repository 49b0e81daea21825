#pragma once
#include "board/items/Item.h"
#include "platform/time/Routine.h"

class AbilityManager;

// What the special pieces share: their effect runner, their goal reports and a completion on the next frame.
class PowerPieceSupport {
public:
    // The stage's effect runner, or null.
    static AbilityManager* Runner();
    // Reports one goal unit of family `type` and `kind` for the piece.
    static void Report(const Item& item, MissionType type, MissionKind kind);
    // Reports the completion on the next frame.
    static platform::Routine CompleteNextFrame(Item::Complete complete);
};
