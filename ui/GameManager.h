#pragma once
#include <memory>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"
#include "ui/AchievementType.h"
#include "core/enums/GAMESTATE.h"

namespace platform {
class Camera;
}
class GameData;
struct WorldData;

// The top-level controller: the save model, the world record, the screen in front and the stage start.
class GameManager : public platform::Component {
public:
    GameManager();
    ~GameManager() override;

    static GameManager* Instance() { return m_Instance; }

    std::unique_ptr<GameData> m_GameData;
    std::unique_ptr<WorldData> m_WorldData;
    // Developer switches: with both set the goal check clears the stage at once.
    bool isCheatModeOn = false;
    bool stage_must_clear = false;
    // The world map's camera (the map scene sets it).
    platform::Ref<platform::Camera> WorldCamera;
    // The camera of the screens and popups, and the camera that shows the board; the board is placed under the
    // screen's anchors through both.
    platform::Ref<platform::Camera> UICamera;
    platform::Ref<platform::Camera> MatchCamera;

    // Switches the screen in front.
    void SetGameState(GAMESTATE state);
    // The state of the screen in front; Main when none is set.
    GAMESTATE GetGameState() const { return m_HasScreen ? m_GameState : GAMESTATE::Main; }
    // Unlocks the next achievement step when signed in and `value` reaches it (nothing while signed out).
    void GPGS_AchivenmentCompare(AchievementType type, int value);
    // Returns every pooled object, waits three frames and starts the stage.
    void GameStart(int stage, int set);
    platform::Routine Co_GameStart(int stage, int set);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline GameManager* m_Instance = nullptr;
    GAMESTATE m_GameState = GAMESTATE::Main;
    bool m_HasScreen = false;
};
