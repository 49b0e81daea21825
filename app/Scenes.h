#pragma once

// Registers the game's scenes ("logo", "Threematch", "Threematch_Auto", "EditorMode", "UserEditorMode").
// The main scene "Threematch" builds the stage scene and plays packaged stage `stage`.
void RegisterScenes(int stage = 1);
