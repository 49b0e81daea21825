/*
 * Starts per-stage state afresh through StageState::Begin; the function-local static limits
 * registration to one.
 */
#include "engine/StageStatics.h"

#include "board/StageState.h"
#include "platform/object/StaticResets.h"

void StageStatics::Register() {
    static const int id = platform::StaticResets::Register(&StageStatics::Reset);
    (void)id;
}

void StageStatics::Reset() { StageState::Begin(); }
