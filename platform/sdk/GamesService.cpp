/*
 * Plays the games service in memory, with one State holding the sign-in, the configured behaviour
 * and the recorded reports. A sign-in is counted at once but decided only when the Mailbox is
 * pumped, and that result opens the way for reports and player details. Reports made while signed
 * out are dropped, not kept for later.
 */
#include "platform/sdk/GamesService.h"

#include <utility>

#include "platform/sdk/Mailbox.h"
#include "platform/store/Settings.h"

namespace platform {

namespace {
struct State {
    bool initialized = false;
    bool signedIn = false;
    bool loginSucceeds = true;
    int logins = 0;
    std::string playerId;
    // Kept apart from playerId so that an id set to the empty string still overrides the settings.
    bool playerIdSet = false;
    std::vector<GamesService::Report> progress;
    std::vector<GamesService::Report> scores;
    std::vector<GamesService::Report> increments;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

void GamesService::Initialize() { S().initialized = true; }
bool GamesService::Initialized() { return S().initialized; }

void GamesService::Login(std::function<void(bool)> done) {
    // Forwards to LoginWithReason, so one Login adds one to the login count, not two.
    LoginWithReason([done = std::move(done)](bool ok, const std::string&) {
        if (done) done(ok);
    });
}

void GamesService::LoginWithReason(std::function<void(bool, const std::string&)> done) {
    ++S().logins;
    Mailbox::Post([done = std::move(done)]() {
        State& s = S();
        // Both flags are read when the answer runs, so a SetLoginSucceeds made before the pump
        // still counts. A player already signed in gets true even when sign-ins are set to fail.
        if (!s.signedIn && s.loginSucceeds) s.signedIn = true;
        if (done) done(s.signedIn, s.signedIn ? std::string() : std::string("the player cancelled the sign-in"));
    });
}

bool GamesService::SignedIn() { return S().signedIn; }
void GamesService::Logout() { S().signedIn = false; }

std::string GamesService::PlayerId() {
    State& s = S();
    if (!s.signedIn) return {};
    if (!s.playerIdSet) return Settings::GetString("gamesService.localPlayerId", "g08172645390");
    return s.playerId;
}

std::string GamesService::PlayerName() {
    if (!S().signedIn) return {};
    return Settings::GetString("gamesService.localPlayerName", "Player");
}

std::string GamesService::PlayerPicture() { return S().signedIn ? "UI_Icon_GamesPlayer" : std::string(); }

void GamesService::SetPlayerId(std::string id) {
    S().playerId = std::move(id);
    S().playerIdSet = true;
}

void GamesService::ReportProgress(const std::string& id, double percent) {
    if (S().signedIn) S().progress.push_back({id, percent});
}

void GamesService::IncrementAchievement(const std::string& id, int steps) {
    State& s = S();
    if (!s.signedIn || steps <= 0) return;
    for (Report& r : s.increments)
        if (r.id == id) {
            // Steps add up per id: reports of 2 and then 3 leave one entry of 5. Progress and
            // scores get a new entry per report instead.
            r.value += steps;
            return;
        }
    s.increments.push_back({id, static_cast<double>(steps)});
}

void GamesService::ReportScore(const std::string& id, int64_t value) {
    // A double holds whole numbers exactly up to 2^53; larger scores may be rounded in the record.
    if (S().signedIn) S().scores.push_back({id, static_cast<double>(value)});
}

void GamesService::SetLoginSucceeds(bool succeeds) { S().loginSucceeds = succeeds; }
const std::vector<GamesService::Report>& GamesService::Progress() { return S().progress; }
const std::vector<GamesService::Report>& GamesService::Scores() { return S().scores; }
const std::vector<GamesService::Report>& GamesService::Increments() { return S().increments; }
int GamesService::LoginCount() { return S().logins; }
// A sign-in still waiting in the Mailbox is not dropped; it then runs against the fresh state.
void GamesService::Reset() { S() = State{}; }

}  // namespace platform
