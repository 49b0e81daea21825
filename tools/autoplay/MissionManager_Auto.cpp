/*
 * Ends a failed run without animation: at most one zero-second wait, then the callback if there is
 * one.
 */
#include "tools/autoplay/MissionManager_Auto.h"

#include "core/data/Stage.h"
#include "platform/time/WaitFor.h"

platform::Routine MissionManager_Auto::Co_MissionFailAnimation(std::function<void()> complete) {
    if (CSD && CSD->limit_Move > 0 && IsTimeBombOver && TimeBombOver.Get()) co_await platform::WaitSeconds(0.f);
    if (complete) complete();
}
