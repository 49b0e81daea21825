/*
 * Builds the two advert providers as child objects and lists them in the facade.
 */
#include "economy/ads/AdProviders.h"

#include "economy/ads/AdManager.h"
#include "economy/ads/AdMob_Manager.h"
#include "economy/ads/AppLovinManager.h"
#include "platform/object/GameObject.h"

void AdProviders::Install(AdManager* facade, platform::GameObject* root) {
    using platform::GameObject;
    auto* mediation = GameObject::Create("AppLovinManager", root->transform())->AddComponent<AppLovinManager>();
    auto* mobile = GameObject::Create("AdMob_Manager", root->transform())->AddComponent<AdMob_Manager>();
    // Has to be set before the facade's Start runs Init, which copies the ids out of it.
    mobile->adSettings = AdSettings::FromSettings();
    // Order is priority: mediation is asked first for rewarded adverts.
    facade->AdManagers = {mediation, mobile};
    facade->InterAdManagers = {mediation};
}
