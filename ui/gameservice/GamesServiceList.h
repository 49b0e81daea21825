#pragma once
#include <string>
#include <vector>

namespace platform {
class GameObject;
}

// The games service's achievement and leaderboard screens on the desktop: an in-game list over every screen,
// a title and one line per entry, closed by its cross.
class GamesServiceList {
public:
    static constexpr const char* LayoutName = "UI_GamesList";
    // Shows the list (building it on first use under the popups' interface root).
    static platform::GameObject* Show(const std::string& title, const std::vector<std::string>& lines);
    static void Hide();
    // The list as last shown, or null.
    static platform::GameObject* Current();
    static std::string CurrentText();
};
