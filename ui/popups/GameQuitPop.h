#pragma once
#include "ui/popups/BackClickPop.h"

namespace platform {
class GameObject;
class UIBinder;
}  // namespace platform
class NativeAD;

// The quit confirmation of the world map (slot 13): saves and quits, or goes on playing.
class GameQuitPop : public BackClickPop {
public:
    static constexpr int Slot = 13;
    platform::GameObject* bgObject = nullptr;
    NativeAD* _NativeAD = nullptr;
    void Init() override;
    void GameQuit();
    void KeepPlay();
    void BackButtonClick() override { KeepPlay(); }
    void Bind(platform::UIBinder& b);
};
