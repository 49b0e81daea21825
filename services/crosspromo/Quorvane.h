#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "services/crosspromo/OtherGame.h"

namespace platform {
class GameObject;
class Transform;
class UIButton;
class UILabel;
}  // namespace platform

namespace Quorvane {

// The cross-promotion panel shown before the game loads: up to 12 tiles of the publisher's other games, buttons
// for its full list, the store's points programme, start and exit. The very first launch goes straight on; every
// later one waits for start or exit.
class Quorvane : public platform::Component {
public:
    static constexpr const char* LayoutName = "UI_Quorvane";
    static constexpr const char* PanelName = "QVPanel";
    static constexpr const char* ListAsset = "moregamedata/moregames";
    static constexpr const char* FirstLaunchKey = "QVGMore";
    static constexpr int TileCount = 12;
    static constexpr const char* NotOneGame = "game의 갯수가 많음";
    static constexpr const char* PointsTextOutsideKorea = "Start playing points and get special items";

    platform::GameObject* ParentObject = nullptr;
    std::vector<int> essentialIndex{1, 5, 6};
    int myGameIndex = -1;
    std::vector<OtherGame> games;
    std::vector<int> selected_games;
    std::string androidUrl;
    std::string iosUrl;
    platform::GameObject* gamesObj = nullptr;
    platform::UIButton* exit = nullptr;
    platform::UIButton* moreGames = nullptr;
    platform::UIButton* start = nullptr;
    platform::UIButton* playPoints = nullptr;
    platform::UILabel* txtPlayPoints = nullptr;

    // What start does: the game's loading sequence (set by the game).
    std::function<void()> onStart;

    // Builds the panel from its layout under `parent`, hidden, with a tile on each child of its "GAMES"; null
    // (and `error` set) when the layout does not load.
    static Quorvane* Build(platform::Transform* parent, std::string* error);
    // Shows and sets up the panel (once, when the game first runs).
    void Init();
    void OnStart();
    void OnExit() { OnStart(); }
    void OnMoreGames();
    void OnPlayerPoints();

    // The index of this game in the list (its package is this app's identifier), or -1.
    static int GetMyGameIndex(const std::vector<OtherGame>& games);
    // The essential indexes (less this game), then random others, up to `count`, all in a random order.
    static std::vector<int> GetRandomIndexes(const std::vector<OtherGame>& games, int myGameIndex,
                                             const std::vector<int>& essentialIndex, int count);
    void SetData();
    void SetText();
    // The last two letters of the device's culture name ("ko-KR" gives "KR").
    static std::string GetCountryCode();

private:
    void Bind();
};

}  // namespace Quorvane
