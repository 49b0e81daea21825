/*
 * Gives providers a default rewarded show that only marks the facade as playing.
 */
#include "economy/ads/AdBase.h"

#include "economy/ads/AdManager.h"

void AdBase::Ad_Show() {
    if (AdManager::Instance) AdManager::Instance->IsAdPlaying = true;
}
