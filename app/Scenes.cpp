#include "app/Scenes.h"

#include "platform/object/SceneManager.h"

void RegisterScenes() {
    // The scenes' contents come with the game's screens; until then each starts empty.
    for (const char* name : {"logo", "Threematch", "Threematch_Auto", "EditorMode", "UserEditorMode"}) {
        platform::SceneManager::Register(name, [](platform::Scene&) {});
    }
}
