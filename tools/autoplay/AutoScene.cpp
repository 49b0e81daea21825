/*
 * Builds the stage scene with auto-play components put in through its hooks. Each hook runs on the
 * object it is handed and adds the replacement there.
 */
#include "tools/autoplay/AutoScene.h"

#include "engine/MatchManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "tools/autoplay/AbilityManager_Auto.h"
#include "tools/autoplay/AutoStepTable.h"
#include "tools/autoplay/MissionManager_Auto.h"
#include "tools/autoplay/RandomMoveChooser.h"

StageScene::Hooks AutoScene::Substitutions(StageScene::Hooks base) {
    // Copied out first because the new hook replaces base.driver and still has to call the earlier
    // one.
    auto driver = base.driver;
    base.driver = [driver](platform::GameObject* o) {
        MatchManager* d = driver ? driver(o) : o->AddComponent<MatchManager>();
        // Added after the driver, since its Start looks for a MatchManager on this same object.
        o->AddComponent<AutoStepTable>();
        return d;
    };
    // Unlike the driver hook, these two replace whatever the caller passed in.
    base.missions = [](platform::GameObject* o) -> MissionManager* { return o->AddComponent<MissionManager_Auto>(); };
    base.ability = [](platform::GameObject* o) -> AbilityManager* { return o->AddComponent<AbilityManager_Auto>(); };
    return base;
}

void AutoScene::AddPlayer() { platform::GameObject::Create("AutoPlayManager")->AddComponent<RandomMoveChooser>(); }

StageScene::Parts AutoScene::Build(platform::Scene& scene) {
    StageScene::RegisterTemplates();
    scene.BeginBuild();
    const StageScene::Parts parts = StageScene::Build(scene, Substitutions());
    AddPlayer();
    scene.EndBuild();
    return parts;
}
