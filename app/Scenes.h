#pragma once

// Registers the game's scenes ("logo", "Threematch", "Threematch_Auto", "EditorMode", "UserEditorMode").
void RegisterScenes();
