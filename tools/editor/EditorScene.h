#pragma once

class EditorManager;
namespace platform {
class Scene;
}

// The stage editor's scene ("EditorMode" and "UserEditorMode"): the editor screen of assets/UI/EditorScreen.json
// with its palette groups filled, the cell template, and the controller editing stage `stage` of set A.
namespace EditorScene {
// Registers the cell template "EBoard" (and the board's templates, whose sprites the palette shows).
void RegisterTemplates();
EditorManager* Build(platform::Scene& scene, int stage);
}  // namespace EditorScene
