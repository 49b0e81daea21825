#pragma once

class UI_ThreeMatch;

// Puts the guided tutorial and the how-to-play demonstration player into the stage scene: the managers (the guided
// tutorial's survives scene changes), their authored data and their layers over the in-stage screen.
namespace TutorialSetUp {
void Build(UI_ThreeMatch* screen);
}
