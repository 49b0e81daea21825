#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// The games service: sign-in, achievements, leaderboards. The local provider signs in (or refuses, as
// configured) through the Mailbox and records every report.
class GamesService {
public:
    struct Report {
        std::string id;
        double value = 0;
        bool operator==(const Report&) const = default;
    };

    // Configures the client (once at start-up).
    static void Initialize();
    static bool Initialized();
    // Starts a sign-in; `done` gets the result on a later frame. Signed in already: true on a later frame.
    static void Login(std::function<void(bool)> done);
    // The same, with a line naming why a sign-in failed (empty on success).
    static void LoginWithReason(std::function<void(bool, const std::string&)> done);
    static bool SignedIn();
    // Signs the player out (at once).
    static void Logout();
    // The signed-in player's id, display name and picture (a sprite name) at the games service; empty while
    // signed out.
    static std::string PlayerId();
    static std::string PlayerName();
    static std::string PlayerPicture();
    // Achievement progress in percent (100 unlocks); ignored while signed out.
    static void ReportProgress(const std::string& id, double percent);
    // Steps added to an incremental achievement; ignored while signed out.
    static void IncrementAchievement(const std::string& id, int steps);
    // A leaderboard score; ignored while signed out.
    static void ReportScore(const std::string& id, int64_t value);

    // ---- Local provider ----
    static void SetLoginSucceeds(bool succeeds);
    // The local player's id (default: the settings' "gamesService.localPlayerId", the same at every launch).
    static void SetPlayerId(std::string id);
    static const std::vector<Report>& Progress();
    static const std::vector<Report>& Scores();
    // Steps of each incremental achievement so far, one entry per id in the order first reported.
    static const std::vector<Report>& Increments();
    static int LoginCount();
    // Not initialised, signed out, sign-ins succeed, nothing recorded.
    static void Reset();
};

}  // namespace platform
