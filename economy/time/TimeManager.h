#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/util/Singleton.h"
#include "platform/time/Routine.h"

// The economy's cool-downs and day checks on the device clock: the free-coin video cool-down, the 24-hour
// special-mission period and super sale, the package cool-down, and the dates from which the remove-ads offer, a
// new mission period, a super-sale draw and the daily reward are due. Dates live in the plain preferences, running
// cool-downs' end ticks in the secure store.
class TimeManager : public Singleton<TimeManager> {
public:
    static constexpr double duringtime = 86400.0;
    enum TimerType : int { SuperSale = 0, Mission = 1, Package = 2, FreeCoin = 3 };

    bool timemanagerInitchk = false;
    int64_t RestartTime = 0;
    int64_t m_supersaleremaintime = 0, m_missionremaintime = 0, m_freecointime = 0, m_packageremainTime = 0;
    bool supersaletimechk = false, missiontimechk = false, freecoinchk = false, packagetimechk = false;

    // Set by the free-coin button while it is shown.
    static inline std::function<void()> FreeCoinDisplay;
    static inline std::function<void(const std::string&)> FreeCoinTimeDisplay;

    // Where the refresh writes, and what it asks, outside this subsystem; unset ones are skipped.
    struct Labels {
        std::function<void(const std::string&)> missionTime;    // the world map's mission countdown
        std::function<void(const std::string&)> worldFreeCoin;  // the world map's free-coin countdown
        std::function<void(const std::string&)> shopFreeCoin;   // the shop's free-coin countdown
        std::function<void()> worldFreeCoinReady;               // the world map's free-coin button ready
        std::function<void()> shopFreeCoinReady;
    };
    static inline Labels labels;

    // Loads the running cool-downs and starts the once-a-second refresh.
    void Init();
    bool AddFreeCheck() const;
    void AddFreeSetting();
    bool SuperSaleDayChk() const;
    void SuperSaleDaySetting();
    bool MissionDayChk() const;
    void MissionDaySetting();
    bool DailyCheck() const;
    void DailySetting();
    // Starts a 24-hour timer: 0 the super sale, 1 the special mission; other types store nothing.
    void SetSaleTimer(int type);
    // The remaining time of a running cool-down, or none after handling its expiry.
    std::optional<std::string> RefreshTimer(int64_t time, int type);
    // True when the end tick count is not after now (expired, or 0).
    static bool CheckCoolTime(int64_t time);
    static std::string MakeTimeFromSecond(int64_t seconds);
    static std::string MakeTimeFromSecond(double seconds) { return MakeTimeFromSecond(static_cast<int64_t>(seconds)); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Routine Co_Refresh();
    bool refreshing = false;
};
