#pragma once
#include <vector>

#include "platform/time/Routine.h"
#include "ui/flow/UI_Base.h"

namespace platform {
class GameObject;
}

// The car-port screen root (state CarPort): its trucks, buttons and drag cursor, and the way back to where the
// port was entered from: the running stage, the stage result or the world map.
class UI_CarPort : public UI_Base {
public:
    static UI_CarPort* Instance() { return m_Instance; }
    static constexpr const char* LayoutName = "UI_CarPort";
    // The truck shop shows from this many stages cleared on.
    static constexpr int TruckShopStage = 100;
    static constexpr int SlotGameOver = 14;

    // Builds the port's parts on the built layout (trucks, buttons, cursor, background, truck list reader); false
    // (logged) when a child is missing.
    bool Bind(platform::GameObject* layoutRoot);
    void StartUI() override;
    void EndUI() override {}
    // The back button and the back key: to the stage (the result's buttons again, or the game-over popup), or to
    // the world map.
    void MoveToWorldMap();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Popups left open behind the port (the stage result it was entered from) are drawn over every screen: the port
    // puts them, and the dimmer, away until it returns to them.
    void CoverPopups(bool hide);
    platform::Routine CO_CoverPopups();
    std::vector<int> covered;
    static inline UI_CarPort* m_Instance = nullptr;
};
