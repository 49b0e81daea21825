#pragma once
#include <string>

struct GameData;

// What the online services do to the screens: the notice popup (slot 33) with a text and no actions, and a save
// model that replaces the game's own (a server or cloud restore).
class ServiceNotice {
public:
    // Popup index 33, the notice filled with `text`, then pushed (nothing without the popup manager).
    static void Show(const std::string& text);
    // The popup index is one of the shop offers (2, 35, 7), over which a save's notice is not shown.
    static bool OverShopOffer();
    // Makes `restored` the game's save model and writes it whole to the secure store; with `applySettings`
    // the game's settings follow it; drops the banner when adverts were removed; rebuilds the world map's nodes
    // and refreshes the map. False (nothing changed) without a game manager.
    static bool ReplaceSave(GameData restored, bool applySettings);
};
