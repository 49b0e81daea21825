#pragma once
#include "engine/StageScene.h"

// The substitutions of the auto-play scene over the stage scene: the goal keeper MissionManager_Auto, the effect
// runner AbilityManager_Auto, the instant turn steps on the driver, and the move-choosing player.
class AutoScene {
public:
    // Scene hooks that add the auto-play components (the driver hook keeps `driver` when given, else the live
    // driver, and puts the instant step table on its object).
    static StageScene::Hooks Substitutions(StageScene::Hooks base = {});
    // Adds the stand-in move-choosing player (object "AutoPlayManager") to the scene being built.
    static void AddPlayer();
    // Builds the whole auto-play stage scene; no stage is started.
    static StageScene::Parts Build(platform::Scene& scene);
};
