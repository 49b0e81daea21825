/*
 * Keeps the economy's timers in two forms: a day check stores a date text and is due once that
 * date has passed, while a cool-down stores an end tick and runs until the clock reaches it. Init
 * loads the end ticks into the members, sets the flags and starts Co_Refresh, which once a second
 * hands the flagged timers to RefreshTimer. RefreshTimer returns the countdown text or handles the
 * expiry by resetting the flag and the stored end. Awake and OnDestroy work apart from this and
 * measure the time between two runs.
 */
#include "economy/time/TimeManager.h"

#include <cstdio>

#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "core/table/TableDataManager.h"
#include "economy/ads/AdManager.h"
#include "economy/time/DeviceTime.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/WaitFor.h"
#include "ui/GameManager.h"

namespace {

constexpr const char* ExitTimeKey = "ExitTime";
constexpr const char* AddFreeDateKey = "AddFreeDate";
constexpr const char* SuperSaleDayKey = "SuperSaleDay";
constexpr const char* MissionDayKey = "MissionDay";
constexpr const char* DailyRewardDateKey = "dailyRewardDate";
constexpr const char* SuperSaleTimeKey = "SuperSaleTime";
constexpr const char* MissionTimeKey = "MissionTime";
constexpr const char* FreeCoinTimeKey = "FreeCoinTime";
constexpr const char* PackageTimeKey = "PackageTime";
constexpr const char* FreeRewardIndexKey = "FreeRewardnowindex";
constexpr const char* MissionLevelKey = "nowmissionlevel";

constexpr int AddFreeDays = 1, SuperSaleDays = 5, MissionDays = 3, DailyDays = 1;
constexpr int64_t SecondsPerDay = 86400;
constexpr float RefreshSeconds = 1.f;

// Due when the stored date is missing, unreadable or strictly earlier than now.
bool DayDue(const char* key) {
    const std::optional<int64_t> at = DeviceTime::ParseDate(platform::PlayerPrefs::GetString(key, ""));
    return !at || *at < DeviceTime::NowSeconds();
}

void SetDay(const char* key, int days) {
    // Whole days of 86400 seconds are added to the current second, so the time of day is kept.
    // With days = 1, a call at 10:00:00 stores 10:00:00 of the next day, and DayDue first answers
    // true at 10:00:01.
    platform::PlayerPrefs::SetString(key, DeviceTime::FormatDate(DeviceTime::NowSeconds() + days * SecondsPerDay));
    platform::PlayerPrefs::Save();
}

// Also false while no AdManager exists, so callers need no null check of their own.
bool RewardedAdvertReady() { return AdManager::Instance && AdManager::Instance->IsAdReady(); }

}  // namespace

void TimeManager::Awake() {
    // A missing or unreadable exit time counts from the earliest date.
    const int64_t exit = DeviceTime::ParseDate(platform::PlayerPrefs::GetString(ExitTimeKey, "")).value_or(0);
    // Seconds between the stored exit and now. With no readable exit time, 0 is subtracted and the
    // result is the full count since year 1, so readers must expect a huge value on a first run.
    RestartTime = DeviceTime::NowSeconds() - exit;
}

void TimeManager::OnDestroy() {
    // Awake reads this text back through ParseDate at the next start, so it has to stay in the
    // form FormatDate writes.
    platform::PlayerPrefs::SetString(ExitTimeKey, DeviceTime::FormatDate(DeviceTime::NowSeconds()));
    platform::PlayerPrefs::Save();
}

bool TimeManager::AddFreeCheck() const { return DayDue(AddFreeDateKey); }
void TimeManager::AddFreeSetting() { SetDay(AddFreeDateKey, AddFreeDays); }
bool TimeManager::SuperSaleDayChk() const { return DayDue(SuperSaleDayKey); }
void TimeManager::SuperSaleDaySetting() { SetDay(SuperSaleDayKey, SuperSaleDays); }
bool TimeManager::MissionDayChk() const { return DayDue(MissionDayKey); }
void TimeManager::MissionDaySetting() { SetDay(MissionDayKey, MissionDays); }
bool TimeManager::DailyCheck() const { return DayDue(DailyRewardDateKey); }
void TimeManager::DailySetting() { SetDay(DailyRewardDateKey, DailyDays); }

void TimeManager::SetSaleTimer(int type) {
    // The double is cast before multiplying, so the sum stays in 64-bit integers: 86400 s *
    // 10,000,000 = 864,000,000,000 ticks after now. Only the store is written here; the members
    // that Co_Refresh reads get the new end from Init.
    const int64_t end = DeviceTime::NowTicks() + static_cast<int64_t>(duringtime) * DeviceTime::TicksPerSecond;
    if (type == SuperSale) SecurityPlayerPrefs::SetLong(SuperSaleTimeKey, end);
    else if (type == Mission) SecurityPlayerPrefs::SetLong(MissionTimeKey, end);
    else return;
    SecurityPlayerPrefs::Save();
}

bool TimeManager::CheckCoolTime(int64_t time) { return time <= DeviceTime::NowTicks(); }

void TimeManager::Init() {
    timemanagerInitchk = true;
    m_supersaleremaintime = SecurityPlayerPrefs::GetLong(SuperSaleTimeKey, 0);
    m_missionremaintime = SecurityPlayerPrefs::GetLong(MissionTimeKey, 0);
    m_freecointime = SecurityPlayerPrefs::GetLong(FreeCoinTimeKey, 0);
    m_packageremainTime = SecurityPlayerPrefs::GetLong(PackageTimeKey, 0);
    supersaletimechk = missiontimechk = freecoinchk = false;
    // This flag has the opposite sense of the others: true means the package cool-down is over,
    // while missiontimechk and freecoinchk are true while theirs run.
    packagetimechk = true;
    // A stored 0 counts as expired, so a mission timer that was never started or already handled
    // leaves the flag false.
    missiontimechk = !CheckCoolTime(m_missionremaintime);
    freecoinchk = !CheckCoolTime(m_freecointime) && RewardedAdvertReady();
    if (!CheckCoolTime(m_packageremainTime)) packagetimechk = false;
    // Init may run again to reload the end ticks. The guard keeps a single loop alive, and that
    // loop picks up the reloaded members on its next pass.
    if (!refreshing) {
        refreshing = true;
        StartCoroutine(Co_Refresh());
    }
}

platform::Routine TimeManager::Co_Refresh() {
    for (;;) {
        if (missiontimechk) {
            // On the pass that finds the expiry the text is empty, which blanks the label once.
            // RefreshTimer has cleared missiontimechk by then, so later passes leave the label
            // alone.
            const std::string text = RefreshTimer(m_missionremaintime, Mission).value_or("");
            if (labels.missionTime) labels.missionTime(text);
        }
        // Each label asks anew, so an expiry is handled by the first and the others are cleared.
        if (freecoinchk) {
            // The handling call sets m_freecointime to 0 and clears freecoinchk, so the calls
            // after it in the same pass pass 0 and get no text.
            if (FreeCoinTimeDisplay) FreeCoinTimeDisplay(RefreshTimer(m_freecointime, FreeCoin).value_or(""));
            if (labels.worldFreeCoin) labels.worldFreeCoin(RefreshTimer(m_freecointime, FreeCoin).value_or(""));
            if (labels.shopFreeCoin) labels.shopFreeCoin(RefreshTimer(m_freecointime, FreeCoin).value_or(""));
        }
        if (packagetimechk) RefreshTimer(m_packageremainTime, Package);
        co_await platform::WaitSeconds(RefreshSeconds);
    }
}

std::optional<std::string> TimeManager::RefreshTimer(int64_t time, int type) {
    const int64_t now = DeviceTime::NowTicks();
    // An end equal to now already counts as expired, in line with CheckCoolTime. The division
    // drops the fraction: 61.9 s left shows "01:01", and the last part of a second shows "00:00"
    // while the timer still runs.
    if (time > now) return MakeTimeFromSecond((time - now) / DeviceTime::TicksPerSecond);
    switch (type) {
        case Package:
            packagetimechk = true;
            SecurityPlayerPrefs::SetLong(PackageTimeKey, 0);
            break;
        case Mission:
            missiontimechk = false;
            SecurityPlayerPrefs::SetLong(MissionTimeKey, 0);
            // The mission level is stored as 0 together with the end tick, so an expired period
            // also drops its progress in the store.
            SecurityPlayerPrefs::SetInt(MissionLevelKey, 0);
            break;
        case FreeCoin: {
            // Up to three labels ask in one pass. Without this check each of them would move the
            // reward index on.
            if (!freecoinchk) break;
            if (RewardedAdvertReady()) {
                // The button's own callback takes precedence; the two ready labels are called just
                // when it is unset.
                if (FreeCoinDisplay) {
                    FreeCoinDisplay();
                } else {
                    if (labels.worldFreeCoinReady) labels.worldFreeCoinReady();
                    if (labels.shopFreeCoinReady) labels.shopFreeCoinReady();
                }
            }
            freecoinchk = false;
            m_freecointime = 0;
            SecurityPlayerPrefs::SetLong(FreeCoinTimeKey, 0);
            GameManager* gm = GameManager::Instance();
            if (gm && gm->m_GameData) {
                const int rows = static_cast<int>(TableDataManager::Instance()->m_FreeRewardlist.size());
                int& index = gm->m_GameData->FreeRewardnowindex;
                // Steps to the next reward row and wraps: with 4 rows, 2 becomes 3 and 3 becomes
                // 0. An empty table gives 0.
                index = rows > 0 && index + 1 < rows ? index + 1 : 0;
                SecurityPlayerPrefs::SetInt(FreeRewardIndexKey, index);
            }
            break;
        }
        default: break;
    }
    return std::nullopt;
}

std::string TimeManager::MakeTimeFromSecond(int64_t s) {
    char buf[32];
    if (s < 3600) {
        std::snprintf(buf, sizeof buf, "%02lld:%02lld", static_cast<long long>(s / 60), static_cast<long long>(s % 60));
    } else {
        const int64_t h = s / 3600;
        // Minutes are the total minutes less those in the full hours: 3725 s gives h = 1, 62 - 60
        // = 2 and 5, so "01:02:05". Below 3600 the hour part is left out, so 3599 s gives "59:59".
        std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(h),
                      static_cast<long long>(s / 60 - h * 60), static_cast<long long>(s % 60));
    }
    return buf;
}
