#pragma once

namespace platform {
class Scene;
}

// The main scene's stand-in until the match engine fills it: the cameras, an empty 9 × 9 grid of floor tiles
// and a status line with placeholder moves, score and goals.
class BoardPreview {
public:
    static void Build(platform::Scene& scene, int stage);
};
