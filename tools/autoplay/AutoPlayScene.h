#pragma once

class AutoPlayBatch;
class MatchManager_Auto;
namespace platform {
class Scene;
}

// The auto-play scene "Threematch_Auto": the stage scene with the auto-play driver, the move-choosing player, the
// progress overlay and the batch that starts the first run (it plays AutoPlayBatch::Settings).
class AutoPlayScene {
public:
    struct Parts {
        MatchManager_Auto* driver = nullptr;
        AutoPlayBatch* batch = nullptr;
    };
    // Builds the scene's objects into `scene` (templates registered here).
    static Parts Build(platform::Scene& scene);
};
