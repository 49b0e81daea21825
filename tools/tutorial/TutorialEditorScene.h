#pragma once

namespace platform {
class Scene;
}

// The authoring tool's scene ("TutorialEditorManager"): the demonstration player with its panels, the tool with
// the demonstration of `stage` built in it (the first one when the stage has none) previewing its first phase.
// Key S saves it; N and P go to the next and previous demonstration.
namespace TutorialEditorScene {
void Build(platform::Scene& scene, int stage);
}
