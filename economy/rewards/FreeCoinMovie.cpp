/*
 * Drives the free-coin button through its ready and waiting looks and pays the reward after a
 * granted video. While enabled, it receives the shared timer's ticks and its end through two
 * TimeManager callbacks. A tap goes through freecoinclick to the advert, and RewardResult then
 * starts the cool-down, pays gold or leaves a booster to the reward popup, and saves the end time.
 */
#include "economy/rewards/FreeCoinMovie.h"

#include <string>

#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "core/table/TableDataManager.h"
#include "core/util/Saturating.h"
#include "economy/ads/AdManager.h"
#include "economy/time/DeviceTime.h"
#include "economy/time/TimeManager.h"
#include "engine/MatchManager.h"
#include "platform/anim/Animator.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/GameManager.h"
#include "ui/popups/Popup_Manager.h"

namespace {
}  // namespace

void FreeCoinMovie::OnEnable() {
    FreeCoinSetting();
    // The callbacks are held by TimeManager, outside this component's lifetime, so they keep a
    // checked reference instead of a bare pointer. Each is a single slot: the button enabled last
    // takes it over.
    platform::Ref<FreeCoinMovie> self(this);
    TimeManager::FreeCoinDisplay = [self] {
        if (FreeCoinMovie* button = self.Get()) button->ReadyState();
    };
    TimeManager::FreeCoinTimeDisplay = [self](const std::string& text) {
        if (FreeCoinMovie* button = self.Get())
            if (platform::UILabel* label = button->freecointime.Get()) label->SetText(text);
    };
}

void FreeCoinMovie::OnDisable() {
    TimeManager::FreeCoinDisplay = nullptr;
    TimeManager::FreeCoinTimeDisplay = nullptr;
}

void FreeCoinMovie::FreeCoinSetting() {
    const AdManager* ads = AdManager::Instance;
    // With no advert to show, the button rests whatever the cool-down says; the countdown label is
    // left as it was.
    if (!ads || !ads->IsAdReady()) {
        if (platform::Animator* ani = freecoinAnimator.Get()) {
            ani->SetBool(IdleStop, true);
            ani->SetBool(IdleAni, false);
        }
        if (platform::GameObject* sparkle = freecoineffect.Get()) sparkle->SetActive(false);
        return;
    }
    // freecoinchk is true while the cool-down runs.
    if (!TimeManager::Instance()->freecoinchk) ReadyState();
    else WaitingState(true);
}

// Also called by the timer callback, so it has to undo all that WaitingState set. The two animator
// flags are switched as a pair, leaving one of them true.
void FreeCoinMovie::ReadyState() {
    if (platform::Animator* ani = freecoinAnimator.Get()) {
        ani->SetBool(IdleAni, true);
        ani->SetBool(IdleStop, false);
    }
    if (platform::GameObject* sparkle = freecoineffect.Get()) sparkle->SetActive(true);
    if (platform::UILabel* label = freecointime.Get()) label->gameObject()->SetActive(false);
}

void FreeCoinMovie::WaitingState(bool countdown) {
    if (platform::Animator* ani = freecoinAnimator.Get()) {
        ani->SetBool(IdleStop, true);
        ani->SetBool(IdleAni, false);
    }
    if (platform::GameObject* sparkle = freecoineffect.Get()) sparkle->SetActive(false);
    if (platform::UILabel* label = freecointime.Get()) label->gameObject()->SetActive(countdown);
}

void FreeCoinMovie::freecoinclick() {
    // During a match a tap counts only in the Wait step, or in any step once the stage is cleared.
    // Without a match manager this check does not apply.
    if (const MatchManager* mm = MatchManager::Instance();
        mm && mm->m_StepType != StepType::Wait && mm->m_MatchState != MatchState::GameClear)
        return;
    if (const GameManager* gm = GameManager::Instance(); gm && !gm->m_isTouch) return;
    AdManager* ads = AdManager::Instance;
    if (!ads) return;
    platform::Ref<FreeCoinMovie> self(this);
    ads->Ad_Show(
        [self](bool granted) {
            if (!granted) return;
            if (FreeCoinMovie* button = self.Get()) button->RewardResult();
        },
        nullptr, AdvertPoints);
}

void FreeCoinMovie::RewardResult() {
    TimeManager* timers = TimeManager::Instance();
    timers->freecoinchk = true;
    WaitingState(true);
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->m_GameData) return;
    // Cleared first, so a row that is neither gold nor booster does not leave the flag of an
    // earlier reward standing.
    gm->m_adsRewardchk = false;
    const TableDataManager* tables = TableDataManager::Instance();
    const int index = gm->m_GameData->FreeRewardnowindex;
    if (index < 0 || index >= static_cast<int>(tables->m_FreeRewardlist.size())) {
        platform::Log::Error("free-coin reward: no row " + std::to_string(index));
        return;
    }
    const FreeReward& row = tables->m_FreeRewardlist[static_cast<size_t>(index)];
    // The end is an absolute time in ticks, so the remaining wait follows the device clock. The
    // cool-down is widened to 64 bits before the multiplication, which could overflow a 32-bit
    // value.
    timers->m_freecointime = DeviceTime::NowTicks() + int64_t{row.cooltime} * DeviceTime::TicksPerSecond;
    // When the timer has no text to give, both labels are set to an empty string.
    const std::string text = timers->RefreshTimer(timers->m_freecointime, TimeManager::FreeCoin).value_or("");
    if (platform::UILabel* label = freecointime.Get()) label->SetText(text);
    if (TimeManager::labels.shopFreeCoin) TimeManager::labels.shopFreeCoin(text);
    if (row.type == 1) {
        // The reward popup grants the booster.
        gm->m_adsRewardchk = true;
        Popup_Manager::PushSlot(SlotDailyReward);
    } else if (row.type == 0) {
        GameData& data = *gm->m_GameData;
        // Gold is paid and saved here, before the popup opens, and the popup just displays it. The
        // saturating add keeps a very large balance from wrapping round.
        SaturatingAddTo(data.MyGold, row.reward);
        SecurityPlayerPrefs::SetInt("MyGold", data.MyGold);
        gm->m_adsRewardchk = true;
        Popup_Manager::PushSlot(SlotDailyReward);
    }
    // Stored for any row found in the table, whatever its type.
    SecurityPlayerPrefs::SetLong("FreeCoinTime", timers->m_freecointime);
}

void FreeCoinMovie::freecoinlistclick() {
    Popup_Manager::PushSlot(SlotFreeRewardList);
}
