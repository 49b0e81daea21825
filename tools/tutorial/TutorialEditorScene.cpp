/*
 * Sets up the authoring scene and its key handling. Build creates the camera, pool and sound
 * objects, loads the UI root from the text below, and then connects the player with the tool. The
 * demonstration itself is made later, in the key component's Start, and the tool's own Start plays
 * it. After that, N and P rebuild the tool's content through Preview, which then has to start the
 * player itself.
 */
#include "tools/tutorial/TutorialEditorScene.h"

#include "core/pool/ObjectPool.h"
#include "core/sound/SoundManager.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/render/Camera.h"
#include "platform/widgets/UILayout.h"
#include "tools/tutorial/TutorialEditorManager.h"
#include "tools/tutorial/TutorialRecipes.h"
#include "ui/tutorial/TutorialInfoEditor.h"
#include "ui/tutorial/TutorialManagerEditor.h"
#include "ui/tutorial/TutorialPase.h"

namespace {

constexpr const char* EditorRoot =
    R"({"name": "TutorialEditorRoot", "type": "root", "manualWidth": 720, "manualHeight": 1280, "fitWidth": true, "fitHeight": true})";

// The tool's keys: save, and step through the demonstrations.
class TutorialEditorKeys : public platform::Component {
public:
    // Stage for the first build; the scene's Build sets it to one that has a recipe. Later steps
    // go by the tool's Stage and leave this unchanged.
    int stage = 0;

protected:
    // The demonstration is built when everything has come up; the tool previews it on its own first frame.
    void Start() override {
        if (TutorialEditorManager* tool = TutorialEditorManager::Instance) Preview(*tool, stage, false);
    }
    void Update() override {
        TutorialEditorManager* tool = TutorialEditorManager::Instance;
        if (!tool) return;
        if (platform::Input::KeyDown('s')) {
            if (tool->SaveTutorial()) platform::Log::Info("saved the demonstration of stage " + std::to_string(tool->Stage));
        }
        // N wins when both keys go down in the same frame.
        const int step = platform::Input::KeyDown('n') ? 1 : platform::Input::KeyDown('p') ? -1 : 0;
        if (step == 0) return;
        const auto& all = TutorialRecipes::All();
        int i = 0;
        // Finds the current demonstration's place in the recipe list; a stage without a recipe
        // counts as the first.
        for (size_t k = 0; k < all.size(); ++k)
            if (all[k].stage == tool->Stage) i = static_cast<int>(k);
        // Adding the size keeps the sum from going negative, so stepping wraps both ways: with six
        // recipes, P on the first gives (0 - 1 + 6) % 6 = 5 and N on the last gives 0.
        i = (i + step + static_cast<int>(all.size())) % static_cast<int>(all.size());
        Preview(*tool, all[static_cast<size_t>(i)].stage, true);
    }

public:
    // Builds the demonstration of `stage` and shows its panel; with `play` its first phase starts at once (the tool
    // starts it itself on its first frame).
    static void Preview(TutorialEditorManager& tool, int stage, bool play) {
        // Has to come first, since it sets the PanelY that ShowView is given below.
        TutorialRecipes::Build(tool, stage);
        if (TutorialManagerEditor* player = tool.TutorialManager) {
            player->ShowView(tool.PanelY);
            if (!play) return;
            // The same hand-over as in the tool's Start, which does not run again for a
            // demonstration built later.
            player->isTutorial = true;
            player->CurrentInfo = tool.InfoToBeCreated;
            player->PlayTimeSpeed = tool.PlayTimeSpeed;
            player->PaseIndex = tool.PaseIndex;
            for (const auto& p : tool.InfoToBeCreated->Pases)
                if (TutorialPase* pase = p.Get()) pase->gameObject()->SetActive(false);
            player->isClose = false;
            player->InitInfo();
            player->Actor();
        }
    }
};

}  // namespace

void TutorialEditorScene::Build(platform::Scene& scene, int stage) {
    using platform::GameObject;
    scene.BeginBuild();
    GameObject* cam = GameObject::Create("Main Camera");
    cam->transform()->SetPosition({0, 0, -10});
    auto* c = cam->AddComponent<platform::Camera>();
    c->SetOrthographicSize(6.4f);
    c->SetClears(true);
    c->SetBackgroundColor({0.16f, 0.2f, 0.32f, 1});
    c->SetCullingMask(platform::RenderGroup::World | platform::RenderGroup::Board);
    GameObject::Create("ObjectPool")->AddComponent<ObjectPool>();
    GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    scene.EndBuild();

    const platform::UILayout::Result root = platform::UILayout::LoadText(EditorRoot, "TutorialEditorRoot");
    // On failure the scene keeps just its camera, pool and sound objects, without player or tool.
    if (!root) {
        platform::Log::Error("the tutorial editor does not load: " + root.error);
        return;
    }
    auto* player = GameObject::Create("TutorialManagerEditor")->AddComponent<TutorialManagerEditor>();
    player->BuildLayer(root.root->transform());
    GameObject* toolObject = GameObject::Create("TutorialEditorManager");
    // Added ahead of the tool because its Start must have built the demonstration when the tool's
    // Start begins to preview it.
    auto* keys = toolObject->AddComponent<TutorialEditorKeys>();
    auto* tool = toolObject->AddComponent<TutorialEditorManager>();
    tool->TutorialManager = player;
    // A stage without a recipe falls back to the first one: 8 is kept, while 5 becomes 4.
    bool known = false;
    for (const auto& r : TutorialRecipes::All()) known = known || r.stage == stage;
    keys->stage = known ? stage : TutorialRecipes::All().front().stage;
}
