/*
 * Runs sign-in, the lists of reported results and the cloud save, with ServiceScreens showing the
 * loading, notices and lists. All state is static and shared by the sign-in overloads. A cloud
 * request made while signed out leaves its type in m_SaveGameChk and starts a sign-in; the success
 * handler opens it again, and the flag is then cleared. Save and load each run as a chain of
 * callbacks, with each step started by the success of the one before.
 */
#include "services/gameservice/GPGS_Manager.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "core/data/DataManager.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "core/table/TableDataManager.h"
#include "platform/log/Log.h"
#include "platform/sdk/CloudSaves.h"
#include "platform/sdk/GamesService.h"
#include "services/MenuHooks.h"
#include "services/ServiceScreens.h"

namespace {

// A local static is built on first use, so calls made during other objects' static setup also find
// a valid list.
std::vector<GPGS_Manager::SaveRequest>& List() {
    static std::vector<GPGS_Manager::SaveRequest> requests;
    return requests;
}

void ShowLoading(bool show, LoadingType type = LoadingType::Circle) {
    if (show) ServiceScreens::Get().ShowLoading(type, {});
    else ServiceScreens::Get().HideLoading();
}

// The suffix follows the localized text directly and tells which step failed: 1011 opening for a
// save, 1012 writing, 1021 opening for a load, 1022 anything after that.
void Notice(int text, const char* suffix = "") {
    ServiceScreens::Get().ShowNotice(TableDataManager::GetLocalizeText(text) + suffix);
}

// The secure key is written even when there is no save model. bLogin is left to the callers, which
// set it themselves.
void MarkSignedIn() {
    if (GameData* save = ServiceScreens::Get().Save()) save->LoginChk = true;
    SecurityPlayerPrefs::SetInt(GPGS_Manager::LoginKey, 1);
}

// Runs after failed sign-ins too, so a later, unrelated sign-in doesn't start an old save or load.
void ClearRequestFlags() {
    ServiceScreens::Get().ForgetListRequests();
    GPGS_Manager::m_SaveGameChk = GPGS_Manager::SaveGameType::None;
}

platform::CloudSaves::Metadata SaveMetadata() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char when[64];
    std::strftime(when, sizeof when, "%c", &tm);
    // The number is the seconds since local midnight, so 01:02:03 gives 3723 and it starts from 0
    // again each day.
    return {static_cast<double>(tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec), std::string("Saved game at ") + when};
}

// The best value of each id, in the order first reported.
std::vector<std::pair<std::string, double>> BestOfEach(const std::vector<platform::GamesService::Report>& reports) {
    std::vector<std::pair<std::string, double>> best;
    for (const auto& r : reports) {
        // Reports a 20, b 5, a 60 come out as a 60, b 5: a better value replaces the old one in
        // place, so the order holds.
        auto it = std::find_if(best.begin(), best.end(), [&](const auto& b) { return b.first == r.id; });
        if (it == best.end()) best.emplace_back(r.id, r.value);
        else it->second = std::max(it->second, r.value);
    }
    return best;
}

void ShowList(int titleText, std::vector<std::string> lines) {
    if (lines.empty()) lines.push_back("-");
    ServiceScreens::Get().ShowGamesServiceList(TableDataManager::GetLocalizeText(titleText), lines);
}

}  // namespace

void GPGS_Manager::InitializeGPGS() {
    bLogin = false;
    platform::GamesService::Initialize();
    // The option popup's save and load (each after its confirmation).
    MenuHooks::openSavedGame = [](bool save) {
        OpenSavedGame(SavedGameName, save ? SaveGameType::Save : SaveGameType::Load, true, LoadingType::Circle);
    };
}

void GPGS_Manager::LoginGPGS() {
    if (platform::GamesService::SignedIn()) return;
    platform::GamesService::Login([](bool result) { LoginCallBackGPGS(result); });
}

void GPGS_Manager::LoginGPGS(bool showLoadingBar) {
    // Passing false doesn't just skip the loading screen, it hides one that is already up.
    ShowLoading(showLoadingBar);
    LoginGPGS();
}

void GPGS_Manager::ShowAchievementsUI() {
    std::vector<std::string> lines;
    // Fractions are cut, not rounded: 99.9 shows as "[ ]" with 99%, and the "[x]" needs a full
    // 100.
    for (const auto& [id, percent] : BestOfEach(platform::GamesService::Progress()))
        lines.push_back((percent >= 100 ? "[x] " : "[ ] ") + id + "  " + std::to_string(static_cast<int>(percent)) + "%");
    // Increments are listed one line per entry, without the merging that progress gets.
    for (const auto& r : platform::GamesService::Increments())
        lines.push_back("[+] " + r.id + "  " + std::to_string(static_cast<long long>(r.value)));
    ShowList(1, std::move(lines));
}

void GPGS_Manager::ShowLeaderboardUI() {
    std::vector<std::string> lines;
    for (const auto& [id, value] : BestOfEach(platform::GamesService::Scores()))
        lines.push_back(id + "  " + std::to_string(static_cast<long long>(value)));
    ShowList(0, std::move(lines));
}

void GPGS_Manager::ShowLeaderBoardUI_One(const std::string& lb_id) {
    std::vector<std::string> lines;
    // BestOfEach has merged the ids, so at most one line passes; with none, ShowList puts in "-".
    for (const auto& [id, value] : BestOfEach(platform::GamesService::Scores()))
        if (id == lb_id) lines.push_back(id + "  " + std::to_string(static_cast<long long>(value)));
    ShowList(0, std::move(lines));
}

void GPGS_Manager::loadLeaderboards() {}

void GPGS_Manager::getHighScoreFromLeaderboard() {}

void GPGS_Manager::AfterSignIn() {
    MarkSignedIn();
    // Counts on the service already reporting the player as signed in; otherwise OpenSavedGame
    // would begin another sign-in. The reopened request is also recorded again, so one that waited
    // appears twice in Requests().
    if (m_SaveGameChk != SaveGameType::None) OpenSavedGame(SavedGameName, m_SaveGameChk, true, LoadingType::Circle);
}

void GPGS_Manager::LoginCallBackGPGS(bool result) {
    bLogin = result;
    // Copied out so both members can be emptied before the call, which lets the hook install new
    // ones for the next sign-in. If there is no hook for this result, the other one stays set.
    std::function<void()> hook = result ? LoginSuccess : LoginFailure;
    if (result) {
        MarkSignedIn();
        ServiceScreens& screens = ServiceScreens::Get();
        // These flags and m_SaveGameChk are read before ClearRequestFlags wipes them; clearing
        // earlier would lose what the player asked for. If both screens were asked for,
        // achievements win.
        if (screens.AchievementsAsked() || screens.LeaderboardAsked()) {
            screens.RefreshGamesServicePopup();
            if (screens.AchievementsAsked()) ShowAchievementsUI();
            else ShowLeaderboardUI();
        }
        if (m_SaveGameChk != SaveGameType::None) OpenSavedGame(SavedGameName, m_SaveGameChk, true, LoadingType::Circle);
    }
    if (hook) {
        LoginSuccess = nullptr;
        LoginFailure = nullptr;
        hook();
    }
    ClearRequestFlags();
    ServiceScreens::Get().HideLoading();
}

// When already signed in, done runs before this call returns, so callers must have their state
// ready beforehand. Neither path runs LoginSuccess or LoginFailure.
void GPGS_Manager::LoginGPGS(std::function<void(bool, const std::string&)> done) {
    if (platform::GamesService::SignedIn()) {
        bLogin = true;
        AfterSignIn();
        ClearRequestFlags();
        if (done) done(true, "");
        return;
    }
    // The completion moves into the callback so that it lives until the service answers.
    platform::GamesService::LoginWithReason([done = std::move(done)](bool success, const std::string& error) {
        bLogin = success;
        if (success) AfterSignIn();
        ClearRequestFlags();
        if (done) done(success, error);
    });
}

// Asks the service itself rather than bLogin, which holds just the last result seen here.
bool GPGS_Manager::isLoginCheck() { return platform::GamesService::SignedIn(); }

void GPGS_Manager::LogoutGPGS() {
    if (platform::GamesService::SignedIn()) platform::GamesService::Logout();
    bLogin = false;
}

std::string GPGS_Manager::GetIDGPGS() { return platform::GamesService::PlayerId(); }
std::string GPGS_Manager::GetNameGPGS() { return platform::GamesService::PlayerName(); }
std::string GPGS_Manager::GetImageGPGS() { return platform::GamesService::PlayerPicture(); }

void GPGS_Manager::ReportProgress(const std::string& id, float value) { platform::GamesService::ReportProgress(id, value); }

void GPGS_Manager::IncrementAchievement(const std::string& id, int step) {
    platform::GamesService::IncrementAchievement(id, step);
}

void GPGS_Manager::ReportScore(const std::string& id, long value) { platform::GamesService::ReportScore(id, value); }

void GPGS_Manager::OpenSavedGame(const std::string& filename, SaveGameType type, bool login, LoadingType loading) {
    // Recorded before any check, so requests that end up doing nothing are listed as well.
    List().push_back({filename, type, login, loading});
    if (platform::GamesService::SignedIn()) {
        ShowLoading(true, loading);
        if (type == SaveGameType::Save) SaveToCloud(filename);
        else if (type == SaveGameType::Load) LoadFromCloud(filename);
        return;
    }
    if (!login) return;
    // Must be set before the sign-in starts, as its callback reads it. Just the type is kept: the
    // reopened request uses SavedGameName and the circle, whatever name and loading type were
    // passed here.
    m_SaveGameChk = type;
    LoginGPGS();
}

void GPGS_Manager::SaveToCloud(const std::string& filename) {
    platform::CloudSaves::Open(filename, [filename](bool opened) {
        // Each way out of the chain hides the loading screen that OpenSavedGame put up, so a new
        // exit has to do the same.
        if (!opened) {
            ShowLoading(false);
            return Notice(TextSaveFailed, "1011");
        }
        // A copy of the model, brought up to date from the store; the live model is left as it is.
        const GameData* save = ServiceScreens::Get().Save();
        // With no model in memory the copy starts from a default GameData and is then filled from
        // the store.
        GameData copy = save ? *save : GameData();
        copy.LoadData_PlayerPrefs(true);
        platform::CloudSaves::Commit(filename, DataManager::Serialize(copy), SaveMetadata(), [](bool written) {
            ShowLoading(false);
            // Over a shop offer neither success nor failure is announced, though the loading
            // screen is gone by then.
            if (ServiceScreens::Get().OverShopOffer()) return;
            if (written) Notice(TextSaved);
            else Notice(TextSaveFailed, "1012");
        });
    });
}

// Mirror of SaveToCloud: the bytes read here are what DataManager::Serialize wrote there, so the
// two formats must change together.
void GPGS_Manager::LoadFromCloud(const std::string& filename) {
    platform::CloudSaves::Open(filename, [filename](bool opened) {
        if (!opened) {
            ShowLoading(false);
            return Notice(TextLoadFailed, "1021");
        }
        platform::CloudSaves::Read(filename, [](bool ok, const std::string& bytes) {
            ShowLoading(false);
            std::string error;
            // The whole copy is parsed before ReplaceSave is called, so a damaged one can't leave
            // the current save half overwritten.
            std::optional<GameData> restored = ok ? DataManager::Deserialize<GameData>(bytes, &error) : std::nullopt;
            if (!restored) {
                // Nothing read, or a copy that is not a save: the save stays as it was.
                if (ok) platform::Log::Warning("cloud save does not read: " + error);
                // The player sees 1022 for a failed read, for bytes that don't parse and for a
                // refused replacement; the log warning marks out the second case.
                return Notice(TextLoadFailed, "1022");
            }
            if (!ServiceScreens::Get().ReplaceSave(std::move(*restored), true)) return Notice(TextLoadFailed, "1022");
            Notice(TextLoaded);
        });
    });
}

const std::vector<GPGS_Manager::SaveRequest>& GPGS_Manager::Requests() { return List(); }

void GPGS_Manager::ClearRequests() { List().clear(); }

// Clears this class's own state; the service's session and the MenuHooks::openSavedGame handler
// are left alone.
void GPGS_Manager::Reset() {
    bLogin = false;
    m_SaveGameChk = SaveGameType::None;
    LoginSuccess = nullptr;
    LoginFailure = nullptr;
    List().clear();
}
