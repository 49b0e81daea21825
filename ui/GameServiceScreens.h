#pragma once
#include "services/ServiceScreens.h"

// The game's side of what the online services ask of the screens: the loading overlay, the notice popup, the
// games-service popup and lists, the popups' pause check and the game manager's save model, each through the
// singleton that shows it (nothing happens while that one is missing).
class GameServiceScreens final : public ServiceScreens {
public:
    // Hands the services this side; the game's start and every test program call it first.
    static void Install();

    void ShowLoading(LoadingType type, const std::string& text) override;
    void HideLoading() override;
    void ShowNotice(const std::string& text) override;
    bool OverShopOffer() const override;
    void ShowGamesServiceList(const std::string& title, const std::vector<std::string>& lines) override;
    void RefreshGamesServicePopup() override;
    bool AchievementsAsked() const override;
    bool LeaderboardAsked() const override;
    void ForgetListRequests() override;
    void ResumePauseCheck() override;
    bool HasGame() const override;
    GameData* Save() override;
    bool CheatMode() const override;
    bool ReplaceSave(GameData restored, bool applySettings) override;
    double NetworkSeconds() const override;
};
