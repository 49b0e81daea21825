/*
 * Hands the component's object back to the pool, directly or through a named timed call.
 */
#include "core/pool/BaseRestore.h"

#include "core/pool/ObjectPool.h"
#include "platform/object/GameObject.h"

namespace {
constexpr std::string_view RestoreCall = "Restore";
}

void BaseRestore::Restore() {
    // Instance is null before the pool's Awake and after its OnDestroy; the object is then just
    // hidden.
    if (ObjectPool::Instance) {
        ObjectPool::Instance->Restore(gameObject());
    } else if (gameObject()) {
        gameObject()->SetActive(false);
    }
}

void BaseRestore::SetRestoreTime(float seconds) {
    CancelInvoke();
    ScheduleRestore(seconds);
}

void BaseRestore::ScheduleRestore(float seconds) { Invoke(RestoreCall, [this] { Restore(); }, seconds); }
