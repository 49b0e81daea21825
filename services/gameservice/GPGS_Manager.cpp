#include "services/gameservice/GPGS_Manager.h"

#include <utility>

#include "platform/sdk/GamesService.h"

namespace {
std::vector<GPGS_Manager::SaveRequest>& List() {
    static std::vector<GPGS_Manager::SaveRequest> requests;
    return requests;
}
}  // namespace

void GPGS_Manager::LoginGPGS() { platform::GamesService::Login([](bool) {}); }

void GPGS_Manager::LoginGPGS(std::function<void(bool, const std::string&)> done) {
    platform::GamesService::LoginWithReason(std::move(done));
}

std::string GPGS_Manager::PlayerId() { return platform::GamesService::PlayerId(); }

void GPGS_Manager::OpenSavedGame(const std::string& name, SavedGameOperation operation, bool login,
                                 LoadingType loading) {
    List().push_back({name, operation, login, loading});
}

const std::vector<GPGS_Manager::SaveRequest>& GPGS_Manager::Requests() { return List(); }

void GPGS_Manager::ClearRequests() { List().clear(); }
