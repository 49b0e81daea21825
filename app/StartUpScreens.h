#pragma once

namespace platform {
class Scene;
}
class GameManager;
class UI_ThreeMatch;

// The objects of the start-up: the logo scene, and the screens the main scene adds to the stage scene (title,
// world map, loading overlay, map keeper).
class StartUpScreens {
public:
    // The movie scene: a white screen with the opening picture, then the logo scene.
    static void BuildMovie(platform::Scene& scene);
    // The logo scene's camera, backdrop, the two logos with their fades, and its timer object.
    static void BuildLogo(platform::Scene& scene);
    // Adds the title and world-map roots, the world-map scenery, the loading overlay and the map keeper to the
    // stage scene being built, and hands them (with the stage screen's root) to its game manager.
    static void BuildMain(GameManager* gm, UI_ThreeMatch* stage);
    // Replaces the stage scene's empty popup slots by the popups built from their layouts, under their own
    // interface root over every screen, and the cross-promotion panel over them. Runs after the scene's build, so
    // the popups come up as they are made.
    static void BuildPopups();
};
