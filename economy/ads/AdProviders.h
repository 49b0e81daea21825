#pragma once

class AdManager;
namespace platform {
class GameObject;
}

// The game's advert providers under the facade: the mediation provider answers rewarded and interstitial
// requests, and the app-open and native provider is a member of the rewarded list so that the facade sets it up.
class AdProviders {
public:
    // Adds both providers under `root` and lists them in the facade (which must not have come up yet).
    static void Install(AdManager* facade, platform::GameObject* root);
};
