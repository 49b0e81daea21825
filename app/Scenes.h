#pragma once

// Hands the game's art to the sprite book and the screens' side to the online services, and registers the game's scenes ("movie", "logo", "Threematch", "Threematch_Auto", "EditorMode", "UserEditorMode").
// The movie scene opens the app and leads to the logo scene. The logo scene shows the two logos and loads "Threematch". With stage 0 the main scene "Threematch" runs the
// game's start-up (title, loading, then stage 1 on a first launch or the world map); with a stage number it plays
// that packaged stage at once. The auto-play scene "Threematch_Auto" plays the batches of AutoPlayBatch::Settings.
void RegisterScenes(int stage = 0);
