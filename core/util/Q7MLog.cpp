/*
 * Awake keeps a single overlay through the shared static pointer, and OnDestroy clears that
 * pointer only for its holder.
 */
#include "core/util/Q7MLog.h"

#include "platform/object/Scene.h"

void Q7MLog::Awake() {
    if (Instance && Instance != this) {
        platform::Destroy(gameObject());
        return;
    }
    Instance = this;
    platform::Scene::Current().DontDestroyOnLoad(gameObject());
}

void Q7MLog::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}
