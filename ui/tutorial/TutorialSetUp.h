#pragma once

class UI_ThreeMatch;

// Puts the guided tutorial and the how-to-play demonstration player into the stage scene: the managers (the guided
// tutorial's survives scene changes), their authored data and their layers over the in-stage screen.
namespace TutorialSetUp {
// Makes the managers that are missing, and (with `layers`) their layers when the screen is already up. A scene
// being built passes false: its interface is not laid out yet, and the first tutorial makes the layer.
void Build(UI_ThreeMatch* screen, bool layers = true);
// Builds the layers that are missing over the screen's interface (nothing while the screen is not up yet; the
// player calls it again on its first frame).
void EnsureLayers(UI_ThreeMatch* screen);
}  // namespace TutorialSetUp
