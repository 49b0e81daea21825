/*
 * Holds the link between the online services and the game's screens, with a harmless default for
 * every request. Get returns the installed side or the shared fallback, so callers need no null
 * check. An installed side overrides only what it supports, and the rest falls through to the
 * bodies here.
 */
#include "services/ServiceScreens.h"

#include <chrono>

#include "core/save/GameData.h"

namespace {

// The side of no game: shows nothing, answers empty.
class NoScreens final : public ServiceScreens {};

NoScreens none;
// Not owned: nothing here deletes it, and Install(nullptr) has to come before the installed object
// goes away.
ServiceScreens* installed = nullptr;

}  // namespace

ServiceScreens& ServiceScreens::Get() { return installed ? *installed : none; }
void ServiceScreens::Install(ServiceScreens* screens) { installed = screens; }

void ServiceScreens::ShowLoading(LoadingType, const std::string&) {}
void ServiceScreens::HideLoading() {}
void ServiceScreens::ShowNotice(const std::string&) {}
bool ServiceScreens::OverShopOffer() const { return false; }
void ServiceScreens::ShowGamesServiceList(const std::string&, const std::vector<std::string>&) {}
void ServiceScreens::RefreshGamesServicePopup() {}
bool ServiceScreens::AchievementsAsked() const { return false; }
bool ServiceScreens::LeaderboardAsked() const { return false; }
void ServiceScreens::ForgetListRequests() {}
void ServiceScreens::ResumePauseCheck() {}
bool ServiceScreens::HasGame() const { return false; }
GameData* ServiceScreens::Save() { return nullptr; }
bool ServiceScreens::CheatMode() const { return false; }
bool ServiceScreens::ReplaceSave(GameData, bool) { return false; }

double ServiceScreens::NetworkSeconds() const {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}
