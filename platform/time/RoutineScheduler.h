#pragma once
#include "platform/time/Routine.h"

namespace platform {

class Component;

// Runs every started routine. Routines resume in the order they were started; a stopped routine's coroutine
// frame is destroyed at once (or, when it is the one running, as soon as it next suspends).
class RoutineScheduler {
public:
    // Starts the routine for its owner and runs it up to its first wait. Refused (empty handle, warning) when the
    // owner's object is hidden or being destroyed, or the routine is empty.
    static RoutineHandle Start(Component* owner, Routine routine);
    // Stops one routine; a handle of a finished or stopped routine is ignored.
    static void Stop(RoutineHandle handle);
    // Stops every routine of the owner.
    static void StopAll(Component* owner);
    // True while the routine has neither finished nor been stopped.
    static bool IsRunning(RoutineHandle handle);
    // Frame step 3: resumes the routines whose wait has ended.
    static void ResumeReady();
    // Frame step 6: resumes the routines waiting for the end of this frame.
    static void ResumeEndOfFrame();
    // Number of live routines.
    static int Count();
    // Destroys every routine (world teardown).
    static void Clear();
};

}  // namespace platform
