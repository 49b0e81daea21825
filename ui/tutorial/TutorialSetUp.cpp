/*
 * Creates whichever of the two tutorial managers has no Instance yet, then builds their layers
 * under the screen's ThreeMatch transform. Each step first checks for what it would make, so a
 * repeated call fills in only what is missing.
 */
#include "ui/tutorial/TutorialSetUp.h"

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "ui/TutorialManager.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/tutorial/TutorialManagerEditor.h"

void TutorialSetUp::Build(UI_ThreeMatch* screen, bool layers) {
    if (!TutorialManager::Instance) {
        auto* tutorial = platform::GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
        tutorial->LoadBook();
        // Inside a scene build the manager comes up later; it is the one manager meanwhile.
        if (!TutorialManager::Instance) TutorialManager::Instance = tutorial;
    }
    if (!TutorialManagerEditor::Instance) {
        auto* player = platform::GameObject::Create("TutorialManagerEditor")->AddComponent<TutorialManagerEditor>();
        if (!TutorialManagerEditor::Instance) TutorialManagerEditor::Instance = player;
    }
    if (layers) EnsureLayers(screen);
}

void TutorialSetUp::EnsureLayers(UI_ThreeMatch* screen) {
    platform::Transform* root = screen ? screen->transform()->Find("ThreeMatch") : nullptr;
    // A null screen and a screen without ThreeMatch both end here, leaving the layers to a later
    // call.
    if (!root) return;
    if (TutorialManager* tutorial = TutorialManager::Instance; tutorial && !tutorial->Root.Get()) tutorial->BuildLayer(root);
    // The panel root doubles as the mark that the layer is already built.
    if (TutorialManagerEditor* player = TutorialManagerEditor::Instance; player && !player->UIRootObj.Get())
        player->BuildLayer(root);
}
