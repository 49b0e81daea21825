#include "app/Scenes.h"

#include "app/BoardPreview.h"
#include "platform/object/SceneManager.h"

void RegisterScenes(int stage) {
    // The scenes' contents come with the game's screens; until then the main scene shows an empty board.
    for (const char* name : {"logo", "Threematch_Auto", "EditorMode", "UserEditorMode"}) {
        platform::SceneManager::Register(name, [](platform::Scene&) {});
    }
    platform::SceneManager::Register("Threematch", [stage](platform::Scene& s) { BoardPreview::Build(s, stage); });
}
