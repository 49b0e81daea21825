#pragma once
#include "platform/time/Routine.h"
#include "ui/popups/BackClickPop.h"

namespace platform {
class UIBinder;
class UILabel;
}  // namespace platform

// The game-over popup (slot 14): leave the stage for the map, or play it again.
class GameOverPop : public BackClickPop {
public:
    static constexpr int Slot = 14;
    static constexpr float MusicFade = 0.3f, InterstitialDelay = 0.4f;
    platform::UILabel* title = nullptr;

    void Init() override;
    void GameoverExit();
    void replayclick();
    void OnClickOpenCollection();
    void playbuttondisplay();
    void BackButtonClick() override { GameoverExit(); }
    void Bind(platform::UIBinder& b);

private:
    platform::Routine InterstitialCheck();
};
