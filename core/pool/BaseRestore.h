#pragma once
#include "platform/object/Component.h"

// Gives its own object back to the pool, at once or after a delay.
class BaseRestore : public platform::Component {
public:
    // Gives the object back to the pool (ObjectPool::Restore).
    void Restore();
    // Cancels every pending timed call of this component and gives the object back after `seconds`.
    void SetRestoreTime(float seconds);

protected:
    // Schedules the return after `seconds`, replacing a pending one.
    void ScheduleRestore(float seconds);
};
