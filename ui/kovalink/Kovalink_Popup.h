#pragma once
#include "ui/popups/BackClickPop.h"

namespace platform {
class GameObject;
class UIBinder;
class UILabel;
}  // namespace platform

// The reward-point popup (slot 59): the points of today (all, and from stages) and in total, the reward-point
// adverts watched today with a button for one more, and a button to the service's app. It keeps the local
// counters: a successful point post adds its points here. Counters of a new UTC day (network time) start at 0.
class Kovalink_Popup : public BackClickPop {
public:
    static constexpr int Slot = 59;
    enum class KL_Type { Stage = 0, AD = 1, Max = 2 };
    static constexpr int AdvertPoints = 3;
    static constexpr int AdvertsPerDay = 5;
    static constexpr const char* DailyPointKey = "DAILY_KL_POINT";
    static constexpr const char* DailyStagePointKey = "DAILY_STAGE_KL_POINT";
    static constexpr const char* DailyAdCountKey = "DAILY_AD_COUNT";
    static constexpr const char* ResetDayKey = "DAILY_KL_RESET_DAY";
    static constexpr const char* ResetKey = "DAILY_KL_RESET";
    static constexpr const char* TotalKey = "MyKLPoint";

    platform::UILabel* _User_SN = nullptr;
    platform::UILabel* _Daily_KL_Point_Label = nullptr;
    platform::UILabel* _Total_KL_Point_Label = nullptr;
    platform::UILabel* _Daily_Stage_KL_Point_Label = nullptr;
    platform::UILabel* _Daily_KL_Show_AD_Count_Label = nullptr;
    platform::GameObject* _KL_Point_AD_Button_Cover = nullptr;
    int _Daily_KL_Point = 0;
    int _Total_KL_Point = 0;
    int _Daily_Stage_KL_Point = 0;
    int _Daily_KL_Show_AD_Count = 0;
    int _Daily_Cur_Day = -1;
    bool _isMax_Daily_KL_Point = false;
    bool _isInitialized = false;

    // The popup of the scene, if any.
    static Kovalink_Popup* Find();

    void Init() override;
    void DailyResetCheck();
    void Refresh_KL();
    void SetUserSN(const std::string& text);
    // Adds granted points; `isMax` (fewer granted than asked) covers the advert button.
    void SetPoint(KL_Type type, int point, bool isMax);
    // The service knows no linked account: every counter and the total back to 0.
    void Reset_KL();
    void OnClick_KL_Show_AD();
    void EndCallback(bool success);
    void OnClick_Open_Kovalink();
    void BackButtonClick() override;
    void Set_KL_AD_Button_State(bool on);
    void Bind(platform::UIBinder& b);

protected:
    void OnEnable() override;

private:
    void Cover(bool on);
};
