#include "ui/tutorial/TutorialSetUp.h"

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "ui/TutorialManager.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/tutorial/TutorialManagerEditor.h"


void TutorialSetUp::Build(UI_ThreeMatch* screen) {
    TutorialManager* tutorial = TutorialManager::Instance;
    if (!tutorial) {
        tutorial = platform::GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
        tutorial->LoadBook();
    }
    platform::Transform* root = screen ? screen->transform()->Find("ThreeMatch") : nullptr;
    if (!root) return;
    if (!tutorial->Root.Get()) tutorial->BuildLayer(root);
    TutorialManagerEditor* player = TutorialManagerEditor::Instance;
    if (!player) player = platform::GameObject::Create("TutorialManagerEditor")->AddComponent<TutorialManagerEditor>();
    if (!player->UIRootObj.Get()) player->BuildLayer(root);
}
