/*
 * The first copy to wake claims the static slot; a duplicate's teardown leaves that slot alone,
 * since only its holder clears it.
 */
#include "core/util/IsDontDestroy.h"

#include "platform/object/Scene.h"

void IsDontDestroy::Awake() {
    if (Instance && Instance != this) {
        platform::Destroy(gameObject());
        return;
    }
    Instance = this;
    platform::Scene::Current().DontDestroyOnLoad(gameObject());
}

void IsDontDestroy::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}
