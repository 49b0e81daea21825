#pragma once
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class WorldMapUI;

// On the gold animation shown when gold is paid: at its end the gold label that is in view counts the gold up,
// the shop's while the shop is open, else the world map's.
class dailyrewardgoldani : public platform::Component {
public:
    platform::Ref<WorldMapUI> m_worldmap;

    // The animation's end event.
    void rewardgoldaniend();
};
