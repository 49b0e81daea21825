#pragma once
#include "ui/popups/BackClickPop.h"

namespace platform {
class GameObject;
class UIBinder;
class UILabel;
}  // namespace platform

// The games-service popup (slot 10): the leaderboard and achievement buttons, and sign-out while signed in.
class Game_Center : public BackClickPop {
public:
    static constexpr int Slot = 10;
    platform::UILabel* signoutText = nullptr;
    platform::UILabel* leaderboardText = nullptr;
    platform::UILabel* archivementText = nullptr;
    platform::GameObject* Sign_in = nullptr;   // shown while signed in
    platform::GameObject* Sign_out = nullptr;  // shown while signed out
    platform::GameObject* logoutobj = nullptr;

    // The popup in the open slots, if any.
    static Game_Center* Find();
    void Bind(platform::UIBinder& b);
    void Init() override;
    void PopUpSetting();
    void GoToLeaderBoard();
    void GotoAhievement();
    void logout();
    void BackButtonClick() override;
};
