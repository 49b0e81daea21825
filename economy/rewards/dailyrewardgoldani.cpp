/*
 * Sends the end of the gold animation to one label: while the shop flag is set the map is skipped,
 * even with no shop callback registered.
 */
#include "economy/rewards/dailyrewardgoldani.h"

#include "ui/map/WorldMapUI.h"
#include "ui/popups/Popup_Manager.h"

void dailyrewardgoldani::rewardgoldaniend() {
    const Popup_Manager* popups = Popup_Manager::instance;
    if (popups && popups->shoppopchk) {
        if (Popup_Manager::services.shopAddMyGold) Popup_Manager::services.shopAddMyGold();
        return;
    }
    if (WorldMapUI* map = m_worldmap.Get()) map->AddMyGold();
}
