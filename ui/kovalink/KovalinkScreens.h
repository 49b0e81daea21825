#pragma once

class Kovalink_Icon;
namespace platform {
class GameObject;
}

// Connects the reward-point client to the game: its hooks (network day, save, notices, screens), the icon groups
// of the world map ("KovalinkIcon") and of the stage result ("_KLIcon"), its information panel and its notice
// of points received, and the routes by which the stage result and the adverts post points.
class KovalinkScreens {
public:
    // Run once the screens are built, before the client is set up or disabled.
    static void Install();
    // Makes a layout group with ActiveButton, DeactiveButton, ActiveMaker and DeActiveMaker a service icon group.
    static Kovalink_Icon* AttachIcon(platform::GameObject* group);
};
