#pragma once
#include <string>
#include <vector>

#include "core/enums/LoadingType.h"

struct GameData;

// What the online services ask of the game above them: the loading overlay, notices, the games service's lists
// and popup, the pause check on a return to the app, the player's save model and the network date. The game
// installs its side at start (ui/GameServiceScreens); until then, and wherever it leaves one out, nothing is
// shown and the answers are empty.
class ServiceScreens {
public:
    // The installed side, or one that shows nothing.
    static ServiceScreens& Get();
    // Null: back to the one that shows nothing. The caller keeps `screens` alive while installed.
    static void Install(ServiceScreens* screens);

    // The loading overlay in a look, with a text; or hidden.
    virtual void ShowLoading(LoadingType type, const std::string& text);
    virtual void HideLoading();
    // The notice popup with a text and no actions, pushed over what is shown.
    virtual void ShowNotice(const std::string& text);
    // True while one of the shop offers is open (a save's notice is not shown over it).
    virtual bool OverShopOffer() const;
    // A games-service list (achievements or leaderboards) under its title.
    virtual void ShowGamesServiceList(const std::string& title, const std::vector<std::string>& lines);
    // After a sign-in: the open games-service popup shows the signed-in state.
    virtual void RefreshGamesServicePopup();
    // Whether the player asked for the achievements or the leaderboards before signing in; Forget clears both.
    virtual bool AchievementsAsked() const;
    virtual bool LeaderboardAsked() const;
    virtual void ForgetListRequests();
    // The app came back to the front: the popups pause the stage where they should.
    virtual void ResumePauseCheck();
    // Whether the game (its manager) runs; its save model (null without one); the developer's cheat mode.
    virtual bool HasGame() const;
    virtual GameData* Save();
    virtual bool CheatMode() const;
    // Makes `restored` the game's save model and writes it whole to the secure store; with `applySettings` the
    // game's settings follow it; drops the banner when adverts were removed; rebuilds the world map's nodes and
    // refreshes the map. False (nothing changed) without a game.
    virtual bool ReplaceSave(GameData restored, bool applySettings);
    // Seconds since the epoch of the network date (the device clock until one is known).
    virtual double NetworkSeconds() const;

protected:
    ServiceScreens() = default;
    ~ServiceScreens() = default;
};
