#pragma once
#include <functional>

class AbilityManager;
class AdManager;
class Border;
class GameManager;
class MatchManager;
class MissionManager;
class Popup_Manager;
class SoundManager;
class UI_ThreeMatch;
namespace platform {
class GameObject;
class Scene;
}  // namespace platform

// The stage scene of the game: the templates of every cell, piece, layer and effect, and the objects of a scene
// that plays stages (managers, stage driver, in-stage screen, popups, cameras).
class StageScene {
public:
    // Drawing order of the board's sprites (sorting layers): floor tiles, layers under the piece, pieces and
    // blocks, covers over the piece (cages), effects.
    static constexpr int FloorLayer = 0;
    static constexpr int UnderlayLayer = 1;
    static constexpr int PieceLayer = 2;
    static constexpr int CoverLayer = 3;
    static constexpr int EffectLayer = 4;

    // Half the visible height of the scene's cameras (world units); the board of 9 cells fills the width.
    static constexpr float ViewHalfHeight = 6.4f;
    // World y of the anchors above and below the board (the driver centres the board between them).
    static constexpr float TopAnchorY = 4.0f;
    static constexpr float BottomAnchorY = -4.0f;

    // Ways to swap in subclasses of the scene's components (tests record through them); a hook left empty adds
    // the game's own component.
    struct Hooks {
        std::function<UI_ThreeMatch*(platform::GameObject*)> screen;
        std::function<void(platform::GameObject*)> missionPop;
        std::function<MatchManager*(platform::GameObject*)> driver;
        std::function<MissionManager*(platform::GameObject*)> missions;
        std::function<AbilityManager*(platform::GameObject*)> ability;
        // Called with the sound manager before it comes up (to change its clips).
        std::function<void(SoundManager*)> sound;
        // Puts the advert providers under the facade (before it comes up); unset: the instant local stand-in.
        std::function<void(AdManager*, platform::GameObject* root)> adverts;
    };
    // The components a build made.
    struct Parts {
        GameManager* game = nullptr;
        SoundManager* sound = nullptr;
        MissionManager* missions = nullptr;
        UI_ThreeMatch* screen = nullptr;
        Popup_Manager* popups = nullptr;
        Border* border = nullptr;
        MatchManager* driver = nullptr;
    };

    // Registers (or replaces) the templates "Board", "Item_<kind>", "Panel_<kind>" and the effect templates, each
    // with its sprites (sprite-book names) and, for pieces, a collider that takes the touches.
    static void RegisterTemplates();
    // Builds the stage scene's objects into `scene` (they come up together when the build ends). The templates
    // must be registered. No stage is started.
    static Parts Build(platform::Scene& scene, const Hooks& hooks = {});
};
