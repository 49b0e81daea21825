/*
 * Publishes the last copy to wake as Instance; destroying an older copy leaves it set.
 */
#include "core/util/Cheat.h"

#include "platform/store/Settings.h"

void Cheat::Awake() {
    Instance = this;
    ShowLeftMove = platform::Settings::GetBool("developer.showLeftMove", false);
}

void Cheat::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}
