#pragma once

// Registers the game's scenes ("logo", "Threematch", "Threematch_Auto", "EditorMode", "UserEditorMode").
// The main scene opens `stage`.
void RegisterScenes(int stage = 1);
