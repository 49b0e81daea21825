// The network date of the game manager: the time query, retention and hot time.
#include <string>

#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "platform/log/Log.h"
#include "platform/net/SntpClient.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/Device.h"
#include "platform/store/Settings.h"
#include "services/FirebaseManager.h"
#include "ui/GameManager.h"
#include "ui/flow/DayChecks.h"

namespace {

// Keeps the network time and derives the day-based state from it. RequestNetworkTime() starts a
// query whose answer RecordNetworkAnswer() stores in one shared NetworkClock; BestTime() then
// advances that moment, or falls back to the device clock while nothing is stored.
// GetCurrentTime() turns the result into a UTC date and hour, lets DayChecks judge retention and
// hot time, and writes the changes to both the save model and the preferences. It therefore needs
// a loaded save model, while the clock functions do not.
constexpr const char* DefaultSntpHost = "127.0.0.1";
constexpr const char* RetentionTokenKey = "attribution.retentionToken";
constexpr int MaxPort = 65535;

// `at` and `takenAt` describe the same moment on two clocks and mean something only while `taken`
// is true; they must be set together.
struct NetworkClock {
    bool taken = false;
    GameManager::UtcTime at{};
    std::chrono::steady_clock::time_point takenAt{};
    // The reason of the failure last logged; a query that fails the same way again is not logged again.
    std::string failure;
};
NetworkClock& Clock() {
    static NetworkClock c;
    return c;
}

GameManager::UtcTime DeviceNow() {
    if (GameManager::DeviceClock) return GameManager::DeviceClock();
    return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

// The last good network time advanced by the steady clock, else the device clock.
GameManager::UtcTime BestTime() {
    const NetworkClock& c = Clock();
    // The steady clock measures the elapsed time, so changing the device's clock does not shift
    // the result. An answer of 12:00:00 taken 90 seconds ago gives 12:01:30.
    if (c.taken)
        return c.at + std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - c.takenAt);
    return DeviceNow();
}

// Logs a failed time query once: again only after an answer came or when it fails for another reason.
void LogFailure(const std::string& why, platform::LogLevel level) {
    NetworkClock& c = Clock();
    if (c.failure == why) return;
    c.failure = why;
    platform::Log::Write(level, "network time: " + why + "; the device clock stands in");
}

}  // namespace

GameManager::UtcTime GameManager::GetNetworkTime() {
    // The call that starts the query still returns the device time, unless the answer is already
    // there; with no manager alive no query is started.
    if (!Clock().taken)
        if (GameManager* gm = Instance()) gm->RequestNetworkTime();
    return BestTime();
}

bool GameManager::HasNetworkTime() { return Clock().taken; }
// Also drops the remembered failure, so the same reason would be logged again.
void GameManager::ForgetNetworkTime() { Clock() = NetworkClock{}; }

bool GameManager::NetworkTimeBusy() const { return sntp && sntp->Busy(); }

bool GameManager::RequestNetworkTime() {
    if (!sntp) return false;
    // A running query counts as success, so a caller can wait on NetworkTimeBusy() without caring
    // who started it.
    if (sntp->Busy()) return true;
    const std::string host = platform::Settings::GetString(SntpHostKey, DefaultSntpHost);
    const int port = platform::Settings::GetInt(SntpPortKey, platform::SntpClient::DefaultPort);
    // The range is tested while the port is still an int; the cast below would turn 65659 into
    // 123.
    if (host.empty() || port <= 0 || port > MaxPort) {
        LogFailure("the time server setting is not usable", platform::LogLevel::Warning);
        return false;
    }
    return sntp->Query(host, static_cast<uint16_t>(port),
                       [this](const platform::SntpAnswer& answer) { RecordNetworkAnswer(answer); });
}

void GameManager::RecordNetworkAnswer(const platform::SntpAnswer& answer) {
    // A failed answer leaves the last good time in place, which goes on advancing.
    if (!answer.ok) {
        LogFailure(answer.failure, platform::LogLevel::Info);
        return;
    }
    NetworkClock& c = Clock();
    // With the reason cleared, a later failure is logged even if it is the same as before.
    c.failure.clear();
    c.taken = true;
    c.at = UtcTime{std::chrono::milliseconds{answer.unixMillis}};
    c.takenAt = std::chrono::steady_clock::now();
}

// Reverses the bytes of the low 32 bits and drops the upper half: 0x11223344 becomes 0x44332211.
uint32_t GameManager::SwapEndianness(uint64_t x) {
    const auto v = static_cast<uint32_t>(x);
    return ((v & 0x000000ffu) << 24) | ((v & 0x0000ff00u) << 8) | ((v & 0x00ff0000u) >> 8) | ((v & 0xff000000u) >> 24);
}

void GameManager::GetCurrentTime() {
    dailyrewardchk = false;
    m_adsRewardchk = false;
    // Offline, both reward flags stay down and the date, retention and hot-time data keep their
    // earlier values.
    if (!platform::Device::IsOnline()) return;
    // The start-up has just waited for its own query; a failed one is not repeated here.
    GetCurrentTime(BestTime());
}

void GameManager::GetCurrentTime(UtcTime now) {
    dailyrewardchk = false;
    m_adsRewardchk = false;
    // Rounds down to midnight UTC, so the hour below lies between 0 and 23; 17:45 gives 17. The
    // player's time zone plays no part.
    const auto dayStart = std::chrono::floor<std::chrono::days>(now);
    const std::chrono::year_month_day date{dayStart};
    const int year = static_cast<int>(date.year());
    const int month = static_cast<int>(static_cast<unsigned>(date.month()));
    const int day = static_cast<int>(static_cast<unsigned>(date.day()));
    const int hour = static_cast<int>(std::chrono::duration_cast<std::chrono::hours>(now - dayStart).count());
    CurrentMonth = month;
    CurrentDay = day;
    CalendarDay = DayChecks::CalendarDays(year);

    GameData& data = *m_GameData;
    const DayChecks::RetentionResult retention =
        DayChecks::CountRetention({data.RetentionCount, data.RetentionDay, data.RetentionMonth}, year, month, day);
    if (retention.changed) {
        data.RetentionCount = retention.state.count;
        data.RetentionDay = retention.state.day;
        data.RetentionMonth = retention.state.month;
        // Called after the new count is in the model, because CheckRetentionCount() reads it from
        // there. A change that did not raise the count sends no event.
        if (retention.grew) CheckRetentionCount();
        SecurityPlayerPrefs::SetInt("RetentionCount", data.RetentionCount);
        SecurityPlayerPrefs::SetInt("RetentionDay", data.RetentionDay);
        SecurityPlayerPrefs::SetInt("RetentionMonth", data.RetentionMonth);
        platform::Log::Debug("play day " + std::to_string(month) + "/" + std::to_string(day) + ", count " +
                             std::to_string(data.RetentionCount));
    }

    const DayChecks::HotTimeResult hot = DayChecks::CheckHotTime(
        {data.HotTimeDay, {data.HotTimeHour1, data.HotTimeHour2, data.HotTimeHour3}}, day, hour);
    bool* flags[DayChecks::HotTimeWindows] = {&data.HotTimeHour1, &data.HotTimeHour2, &data.HotTimeHour3};
    // The marks of the previous day are cleared before the reward below sets its own; in the
    // opposite order a reward due on a new day would lose its mark.
    if (hot.newDay) {
        data.HotTimeDay = day;
        SecurityPlayerPrefs::SetInt("HotTimeDay", day);
        for (int w = 0; w < DayChecks::HotTimeWindows; ++w) {
            *flags[w] = false;
            SecurityPlayerPrefs::SetBool("HotTimeHour" + std::to_string(w + 1), false);
        }
    }
    if (hot.rewardDue) {
        // Windows count from 1 and 0 means none, while the array counts from 0: window 2 sets
        // flags[1] and saves "HotTimeHour2". The saved mark records that this window's reward was
        // already given notice of today.
        const int w = DayChecks::HotTimeWindow(hour);
        dailyrewardchk = true;
        *flags[w - 1] = true;
        SecurityPlayerPrefs::SetBool("HotTimeHour" + std::to_string(w), true);
    }
}

void GameManager::CheckRetentionCount() {
    // Tests for equality, so the event belongs to the moment the count reaches 3 and not to later
    // days.
    if (m_GameData->RetentionCount != RetentionEventDay) return;
    FirebaseManager::Instance().logEvent(FB_EVENT_NAME::retention_d3, FB_EVENT_PARAM_NAME::user, "", -1);
    platform::Attribution::TrackEvent(platform::Settings::GetString(RetentionTokenKey));
}

bool GameManager::checkHotTime() const {
    // Uses GetNetworkTime(), so unlike the start-up check this call may start a query when no
    // network time is held.
    const UtcTime now = GetNetworkTime();
    const auto dayStart = std::chrono::floor<std::chrono::days>(now);
    const int hour = static_cast<int>(std::chrono::duration_cast<std::chrono::hours>(now - dayStart).count());
    return DayChecks::HotTimeWindow(hour) != 0;
}
