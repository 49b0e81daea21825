/*
 * Records the real time at its start and offers it through a shared instance that outlives scene
 * loads.
 */
#include "ui/flow/Timechk.h"

#include "platform/object/Scene.h"
#include "platform/time/Time.h"

void Timechk::Awake() {
    instance = this;
    platform::Scene::Current().DontDestroyOnLoad(gameObject());
}

void Timechk::Start() { LogoTime = platform::Time::realtimeSinceStartup(); }

void Timechk::OnDestroy() {
    if (instance == this) instance = nullptr;
}
