/*
 * Keeps the reward-point counters in memory, mirrors them to the preferences and shows them on the
 * labels. Init loads them and checks for a new day; SetPoint, EndCallback and Reset_KL change
 * them, store them and refresh the labels. The total is also written to the game save, which is
 * where Init reads it from. Entry points that change counters call Init first if it has not run,
 * so stored values are not overwritten by the zeros of a fresh object. The cover over the advert
 * button marks that no more adverts are on offer.
 */
#include "ui/kovalink/Kovalink_Popup.h"

#include <chrono>
#include <string>

#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "core/util/Saturating.h"
#include "economy/ads/AdManager.h"
#include "platform/object/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "services/kovalink/Kovalink_Manager.h"
#include "ui/GameManager.h"
#include "ui/popups/Parent_Pop.h"
#include "ui/popups/Popup_Manager.h"

namespace {

GameData* Save() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->m_GameData.get() : nullptr;
}

void SetLabel(platform::UILabel* label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

Kovalink_Popup* Kovalink_Popup::Find() {
    Popup_Manager* pm = Popup_Manager::INSTANCE;
    return pm ? pm->SlotComponent<Kovalink_Popup>(Slot) : nullptr;
}

void Kovalink_Popup::Init() {
    // Set before anything else because DailyResetCheck below calls Init while this is false;
    // setting it later would recurse without end.
    _isInitialized = true;
    // Each current value serves as the default, so a missing key leaves the counter as it is.
    _Daily_KL_Point = SecurityPlayerPrefs::GetInt(DailyPointKey, _Daily_KL_Point);
    _Daily_Stage_KL_Point = SecurityPlayerPrefs::GetInt(DailyStagePointKey, _Daily_Stage_KL_Point);
    _Daily_KL_Show_AD_Count = SecurityPlayerPrefs::GetInt(DailyAdCountKey, _Daily_KL_Show_AD_Count);
    _Daily_Cur_Day = SecurityPlayerPrefs::GetInt(ResetDayKey, _Daily_Cur_Day);
    // Without a save the total keeps its present value.
    if (const GameData* gd = Save()) _Total_KL_Point = gd->MyKLPoint;
    // Must follow the loads: it compares the stored day and may zero the counters just read.
    // Refresh_KL then shows the result.
    DailyResetCheck();
    Refresh_KL();
    const Kovalink_Manager* client = Kovalink_Manager::Instance();
    SetUserSN(std::to_string(client ? client->_dAccountSN : Kovalink_Manager::NoAccount));
    // Checked after the day reset, so yesterday's 5 adverts do not cover the button today. With 5
    // a day, a count of 4 leaves it open and 5 covers it.
    if (_Daily_KL_Show_AD_Count > AdvertsPerDay - 1) Cover(true);
}

void Kovalink_Popup::OnEnable() {
    // The slot builder shows the popup once while it builds it, before the player's data are loaded.
    Popup_Manager* pm = Popup_Manager::INSTANCE;
    if (!pm || !pm->IsOpen(Slot)) return;
    // Init already checks the day and refreshes; the calls below matter when the popup is enabled
    // again later, perhaps on a new day.
    if (!_isInitialized) Init();
    DailyResetCheck();
    Refresh_KL();
}

void Kovalink_Popup::DailyResetCheck() {
    if (!_isInitialized) Init();
    const auto now = std::chrono::floor<std::chrono::days>(GameManager::GetNetworkTime());
    const int day = static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day(now).day()));
    // The stored value is a day of the month, 1 to 31. The initial -1 matches none of them, so a
    // first run always resets.
    if (day != _Daily_Cur_Day) {
        _Daily_Cur_Day = day;
        SecurityPlayerPrefs::SetInt(ResetDayKey, day);
        // This flag means a reset is due. It is raised here and lowered once the counters are
        // cleared.
        _isMax_Daily_KL_Point = true;
    }
    if (!_isMax_Daily_KL_Point) return;
    // The stored flag is true while the counters are being zeroed and false again before Save.
    SecurityPlayerPrefs::SetBool(ResetKey, true);
    // Only today's three counters restart; the total is left alone.
    _Daily_KL_Point = _Daily_Stage_KL_Point = _Daily_KL_Show_AD_Count = 0;
    SecurityPlayerPrefs::SetInt(DailyPointKey, 0);
    SecurityPlayerPrefs::SetInt(DailyStagePointKey, 0);
    SecurityPlayerPrefs::SetInt(DailyAdCountKey, 0);
    _isMax_Daily_KL_Point = false;
    SecurityPlayerPrefs::SetBool(ResetKey, false);
    SecurityPlayerPrefs::Save();
    Cover(false);
}

void Kovalink_Popup::Refresh_KL() {
    SetLabel(_Daily_KL_Point_Label, std::to_string(_Daily_KL_Point) + "/100 KL");
    SetLabel(_Total_KL_Point_Label, std::to_string(_Total_KL_Point) + " KL");
    SetLabel(_Daily_Stage_KL_Point_Label, std::to_string(_Daily_Stage_KL_Point) + " KL");
    SetLabel(_Daily_KL_Show_AD_Count_Label, "[ " + std::to_string(_Daily_KL_Show_AD_Count) + " / 5 ]");
}

void Kovalink_Popup::SetUserSN(const std::string& text) { SetLabel(_User_SN, text); }

// Example: with 10 today, 50 in total and 4 from stages, a Stage grant of 5 gives 15, 55 and 9.
// The same grant as AD gives 15, 55 and 4.
void Kovalink_Popup::SetPoint(KL_Type type, int point, bool isMax) {
    if (!_isInitialized) Init();
    if (isMax) Cover(true);
    // Saturating sums stop at the limit of int instead of overflowing.
    _Daily_KL_Point = SaturatingAdd(_Daily_KL_Point, point);
    _Total_KL_Point = SaturatingAdd(_Total_KL_Point, point);
    if (type == KL_Type::Stage) _Daily_Stage_KL_Point = SaturatingAdd(_Daily_Stage_KL_Point, point);
    // The save and the preferences both get the new total; Init would bring back the old one if
    // the save were skipped.
    if (GameData* gd = Save()) gd->MyKLPoint = _Total_KL_Point;
    SecurityPlayerPrefs::SetInt(TotalKey, _Total_KL_Point);
    SecurityPlayerPrefs::SetInt(DailyPointKey, _Daily_KL_Point);
    SecurityPlayerPrefs::SetInt(DailyStagePointKey, _Daily_Stage_KL_Point);
    SecurityPlayerPrefs::Save();
    Refresh_KL();
}

void Kovalink_Popup::Reset_KL() {
    if (!_isInitialized) Init();
    // Unlike the daily reset this clears the total as well, in the save too, and leaves the stored
    // day unchanged.
    _Daily_KL_Point = _Total_KL_Point = _Daily_Stage_KL_Point = _Daily_KL_Show_AD_Count = 0;
    if (GameData* gd = Save()) gd->MyKLPoint = 0;
    SecurityPlayerPrefs::SetInt(TotalKey, 0);
    SecurityPlayerPrefs::SetInt(DailyPointKey, 0);
    SecurityPlayerPrefs::SetInt(DailyStagePointKey, 0);
    SecurityPlayerPrefs::SetInt(DailyAdCountKey, 0);
    SecurityPlayerPrefs::Save();
    Cover(false);
    Refresh_KL();
}

void Kovalink_Popup::OnClick_KL_Show_AD() {
    if (!_isInitialized) Init();
    // The count does not change here but in EndCallback, once the advert reports its result. The
    // callback holds this popup, so the popup must still exist then.
    if (AdManager* ads = AdManager::Instance)
        ads->Ad_Show([this](bool success) { EndCallback(success); }, nullptr, AdvertPoints);
}

// Counts a watched advert only. Its points arrive separately, through SetPoint, when the service
// has granted them.
void Kovalink_Popup::EndCallback(bool success) {
    if (success) {
        ++_Daily_KL_Show_AD_Count;
        SecurityPlayerPrefs::SetInt(DailyAdCountKey, _Daily_KL_Show_AD_Count);
        Refresh_KL();
        SecurityPlayerPrefs::Save();
    }
    // Checked after failures too, so a used-up allowance is covered again whatever the result.
    if (_Daily_KL_Show_AD_Count > AdvertsPerDay - 1) Cover(true);
}

void Kovalink_Popup::OnClick_Open_Kovalink() {
    if (Kovalink_Manager* client = Kovalink_Manager::Instance()) client->OnClick_Open_Kovalink();
}

void Kovalink_Popup::BackButtonClick() {
    // Closing is left to the Parent_Pop on the same object; without one, the back button and the
    // cross do nothing.
    if (auto* closer = GetComponent<Parent_Pop>()) closer->MoveToBottom();
}

void Kovalink_Popup::Set_KL_AD_Button_State(bool on) { Cover(!on); }

void Kovalink_Popup::Cover(bool on) {
    if (_KL_Point_AD_Button_Cover) _KL_Point_AD_Button_Cover->SetActive(on);
}

// Parts missing from the layout stay null, which SetLabel and Cover tolerate. Each call adds the
// click actions again, so bind once.
void Kovalink_Popup::Bind(platform::UIBinder& b) {
    _User_SN = b.Get<platform::UILabel>("UserSN");
    _Daily_KL_Point_Label = b.Get<platform::UILabel>("DailyPoint");
    _Total_KL_Point_Label = b.Get<platform::UILabel>("TotalPoint");
    _Daily_Stage_KL_Point_Label = b.Get<platform::UILabel>("DailyStagePoint");
    _Daily_KL_Show_AD_Count_Label = b.Get<platform::UILabel>("AdCount");
    _KL_Point_AD_Button_Cover = b.Object("AdButtonCover");
    if (auto* ad = b.Get<platform::UIButton>("AdButton")) ad->onClick.push_back([this] { OnClick_KL_Show_AD(); });
    if (auto* app = b.Get<platform::UIButton>("AppButton")) app->onClick.push_back([this] { OnClick_Open_Kovalink(); });
    if (auto* close = b.Get<platform::UIButton>("CloseButton")) close->onClick.push_back([this] { BackButtonClick(); });
}
