/*
 * Runs a balloon that offers one drawn table row in return for an advert. Init decides by chance
 * whether it is armed, Update counts play time, and PlayRewardBox starts the flight and draws the
 * row. A tap copies that row into the shared popup's statics, and OK leads through ShowAd to
 * RewardResult, which pays. Count and isPaly hold Update back while the balloon is disarmed or
 * flying. The ticket is taken at the tap and spent at the advert's end, so a payout needs the same
 * stage play throughout.
 */
#include "economy/rewards/RewardBox.h"

#include <algorithm>
#include <vector>

#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "core/table/TableDataManager.h"
#include "core/util/Saturating.h"
#include "economy/ads/AdManager.h"
#include "economy/time/DeviceTime.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/random/Random.h"
#include "platform/time/Time.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILayout.h"
#include "services/FirebaseManager.h"
#include "board/StageTester.h"
#include "ui/GameManager.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/popups/OneButtonPopup.h"

namespace {
GameData* Save() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->m_GameData.get() : nullptr;
}
int StageIndex() {
    const MatchManager* mm = MatchManager::Instance();
    return mm ? mm->m_StageIndex : 0;
}
// A stage record is in play.
bool StagePlaying() {
    const MatchManager* mm = MatchManager::Instance();
    return mm && mm->m_CSD;
}
void SetAdsReward() {
    if (GameManager* gm = GameManager::Instance()) gm->m_adsRewardchk = true;
}
}  // namespace

RewardBox* RewardBox::Build(platform::GameObject* holder, std::string* error) {
    if (!holder) return nullptr;
    RewardBox* box = nullptr;
    const platform::UILayout::Result built =
        platform::UILayout::Load(LayoutName, holder->transform(), [&](platform::UIBinder& b) {
            box = holder->AddComponent<RewardBox>();
            box->m_ShaftObj = b.Object("m_ShaftObj");
            box->m_RewardBoxObj = b.Object("m_RewardBoxObj");
            box->Shine = b.Object("Shine");
            if (auto* button = b.Get<platform::UIButton>("m_RewardBoxObj"))
                button->onClick.push_back([box] { box->OnRewardBoxClick(); });
        });
    if (!built) {
        if (error) *error = built.error;
        platform::Log::Error(built.error);
        return nullptr;
    }
    // Runs after the layout callback has bound the objects, since Init places the shaft and hides
    // the balloon through them.
    if (box) box->Init();
    return box;
}

void RewardBox::OnEnable() { Init(); }

void RewardBox::ShowBalloon(bool on) {
    if (m_RewardBoxObj) m_RewardBoxObj->SetActive(on);
}

void RewardBox::ShowShine(bool on) {
    if (Shine) Shine->SetActive(on);
}

void RewardBox::StopFlight() { platform::TweenManager::Kill(FlightTarget()); }

void RewardBox::Init() {
    // The stage is looked at before the roll: stages that can never arm draw nothing from the random service. The
    // unattended auto-play tester has nobody to tap a balloon, and its runs keep the draws they had without one.
    const bool eligible = StagePlaying() && StageIndex() > ArmAboveStage && !StageTester::Instant();
    // With Percentage at 7, rolls 0 to 6 arm the balloon. The && keeps an ineligible stage from
    // rolling at all.
    const bool arm = eligible && platform::Random::Range(0, 100) < Percentage;
    if (arm) {
        Count = 0;
        m_Time = 0;
    } else {
        // A full count makes Update return at once until a later Init arms the balloon.
        Count = MaxCount;
    }
    StopFlight();
    if (arm) m_StartDelayTiem = platform::Random::Range(m_StartDelayTiemMin, m_StartDelayTiemMax);
    if (m_ShaftObj) m_ShaftObj->transform()->SetLocalPosition({SideX, 0, 0});
    isPaly = false;
    ShowBalloon(false);
    CashItemEffectdisable();
}

void RewardBox::Update() {
    if (isPaly || Count >= MaxCount) return;
    // Only play time counts: the goal banner, a pause, the turn's animations and bonus time do not bring the
    // balloon closer.
    const MatchManager* mm = MatchManager::Instance();
    if (!mm || mm->m_StepType != StepType::Wait || mm->m_MatchState != MatchState::Playing) return;
    m_Time += platform::Time::deltaTime();
    if (m_Time > static_cast<float>(m_StartDelayTiem)) PlayRewardBox(false);
}

void RewardBox::PlayRewardBox(bool isMoveChoose) {
    m_Time = 0;
    StopFlight();
    // The next wait grows by the extension, for example from 45 to 48 seconds. It counts only if
    // MaxCount allows another flight before Init draws a new delay.
    m_StartDelayTiem += m_ExtensionDelayTiem;
    ShowBalloon(true);
    ShowShine(true);
    isPaly = true;
    ++Count;
    ChooseCurrentReward(isMoveChoose);

    // Centres the random height on zero: a value of 0.75 gives 50 with a band of 200.
    const float y0 = (platform::Random::Value() - 0.5f) * HeightBand;
    const float y1 = (platform::Random::Value() - 0.5f) * HeightBand;
    const platform::Vector3 start{SideX, y0, 0}, end{-SideX, y1, 0};
    const platform::Vector3 middle{(start.x + end.x) * 0.5f, (start.y + end.y) * 0.5f, 0};
    const float leg = static_cast<float>(VisibleTime);
    if (m_ShaftObj) {
        platform::Transform* shaft = m_ShaftObj->transform();
        shaft->SetLocalPosition(start);
        platform::Sequence flight = platform::TweenManager::CreateSequence(FlightTarget());
        flight.Append(platform::TransformTweens::LocalMove(shaft, middle, leg).SetEase(platform::Ease::Linear));
        // Starting at twice the leg leaves a pause in the middle. With 7-second legs the balloon
        // moves until 7, hangs until 14 and leaves by 21.
        flight.Insert(2 * leg, platform::TransformTweens::LocalMove(shaft, end, leg).SetEase(platform::Ease::Linear));
        // Ends a flight that runs its full course. Init and ResetTime kill the flight, so they
        // hide the balloon and clear isPaly themselves.
        flight.AppendCallback([this] {
            ShowBalloon(false);
            isPaly = false;
        });
    }
    // Taken at the start of the flight, so the cool-down in ReStart runs from here and not from
    // the end.
    LastShownTime = DeviceTime::NowSeconds();
    FirebaseManager::Instance().logEvent(FB_EVENT_NAME::AD, FB_EVENT_PARAM_NAME::location, "adballoon_exposure", -1);
}

void RewardBox::ChooseCurrentReward(bool isMoveChoose) {
    std::vector<FreeBox>& rows = TableDataManager::Instance()->m_FreeBoxlist;
    hasReward = false;
    if (rows.empty()) return;
    int total = 0;
    for (FreeBox& row : rows) {
        // Builds running totals and stores them in the table's own rows: rates 50, 30 and 20
        // become 50, 80 and 100. A negative rate counts as zero.
        SaturatingAddTo(total, std::max(0, isMoveChoose ? row.rate2 : row.rate1));
        (isMoveChoose ? row.accumulateRate2 : row.accumulateRate1) = total;
    }
    const int roll = total > 0 ? platform::Random::Range(0, total) : 0;
    const FreeBox* chosen = nullptr;
    for (const FreeBox& row : rows) {
        // The first total above the roll wins, so with totals 50, 80 and 100 a roll of 65 picks
        // the second row. A zero-rate row only repeats the total before it and cannot be picked
        // here.
        if ((isMoveChoose ? row.accumulateRate2 : row.accumulateRate1) > roll) {
            chosen = &row;
            break;
        }
    }
    m_CurrentReward = chosen ? *chosen : rows.back();
    hasReward = true;
}

void RewardBox::OnRewardBoxClick() {
    // An empty table leaves no reward, and the tap then does nothing.
    if (!hasReward) return;
    // The ticket belongs to the play in which the balloon was tapped. If the stage restarts while
    // the offer is open, the ticket goes stale and the advert pays nothing.
    offerTicket = grant.Ask();
    TwoImageButtonPopup::TitleIndex = OfferTitleText;
    TwoImageButtonPopup::NoticeIndex = OfferNoticeText;
    TwoImageButtonPopup::ImageName = m_CurrentReward.kind;
    TwoImageButtonPopup::Count = m_CurrentReward.reward;
    TwoImageButtonPopup::CountString = "+";
    // The popup's actions are statics: they reach the balloon only while it stands, and each clears the other.
    platform::Ref<platform::GameObject> self(gameObject());
    TwoImageButtonPopup::OKButtonAction = [this, self] {
        TwoImageButtonPopup::CloseButtonAction = nullptr;
        if (self.Alive()) ShowAd();
    };
    TwoImageButtonPopup::CloseButtonAction = [this, self] {
        if (self.Alive()) Close();
    };
    TwoImageButtonPopup::Show();
    FirebaseManager::Instance().LogEvent_ADChoice("RewardBox", "Clicked", StageIndex());
    ShowShine(false);
    ShowBalloon(false);
    m_Time = 0;
}

void RewardBox::Close() {
    isPaly = false;
    ShowShine(false);
    ShowBalloon(false);
    m_Time = 0;
}

void RewardBox::ShowAd() {
    isPaly = false;
    AdManager* ads = AdManager::Instance;
    if (!ads) return;
    const int ticket = offerTicket;
    // The row is copied because a later flight may draw another into m_CurrentReward before the
    // advert ends; the callback puts this one back before paying.
    const FreeBox reward = m_CurrentReward;
    platform::Ref<platform::GameObject> self(gameObject());
    const bool shown = ads->Ad_Show(
        [this, self, ticket, reward](bool success) {
            // The order matters: the object must be alive before its grant member is touched, and
            // Take comes last because it uses up the play's single grant.
            if (!success || !self.Alive() || !grant.Take(ticket)) return;
            m_CurrentReward = reward;
            RewardResult();
        },
        nullptr, AdManager::AdvertPoints);
    if (!shown) {
        OneButtonPopup::TitleIndex = NoAdTitleText;
        OneButtonPopup::NoticeIndex = NoAdNoticeText;
        OneButtonPopup::Show();
    }
}

void RewardBox::RewardResult() {
    switch (m_CurrentReward.type) {
        case Moves:
            if (MissionManager* mission = MissionManager::Instance())
                mission->MoveAddCnt(MissionManager::MoveAddType::None, m_CurrentReward.reward);
            break;
        case Booster: {
            SetAdsReward();
            const int index = FreeBox::BoosterNumber(m_CurrentReward.kind) - 1;
            GameData* gd = Save();
            // The index must fit the three highlight slots, so booster numbers 1 to 3 are
            // accepted. Anything else is logged and adds no booster.
            if (!gd || index < 0 || index >= static_cast<int>(ChshItemEffects.size())) {
                platform::Log::Error("RewardBox: booster reward '" + m_CurrentReward.kind + "' names no booster");
                break;
            }
            // A shorter saved list is filled up with zeros first: index 2 in a list of one makes
            // it three long.
            if (static_cast<int>(gd->MyItemCnt.size()) <= index) gd->MyItemCnt.resize(static_cast<size_t>(index) + 1, 0);
            int& count = gd->MyItemCnt[static_cast<size_t>(index)];
            SaturatingAddTo(count, 1);
            SecurityPlayerPrefs::SetInt("MyItem" + std::to_string(index), count);
            if (platform::GameObject* glow = ChshItemEffects[static_cast<size_t>(index)]) glow->SetActive(true);
            if (UI_ThreeMatch* ui = UI_ThreeMatch::Instance) ui->CashItemUpdate(index);
            Invoke([this] { CashItemEffectdisable(); }, HighlightSeconds);
            break;
        }
        case Gold:
            OneImageButtonPopup::TitleIndex = GoldTitleText;
            OneImageButtonPopup::NoticeIndex = GoldNoticeText;
            OneImageButtonPopup::ImageName = m_CurrentReward.kind;
            OneImageButtonPopup::Count = m_CurrentReward.reward;
            OneImageButtonPopup::Show();
            GoldSetting(m_CurrentReward.reward);
            SetAdsReward();
            break;
        default: break;
    }
}

void RewardBox::GoldSetting(int rewardmoney) {
    GameData* gd = Save();
    if (!gd) return;
    // The sum stops at the limit of int instead of wrapping, and the new total is what gets
    // stored.
    SaturatingAddTo(gd->MyGold, rewardmoney);
    SecurityPlayerPrefs::SetInt("MyGold", gd->MyGold);
}

void RewardBox::CashItemEffectdisable() {
    for (platform::GameObject* glow : ChshItemEffects)
        if (glow) glow->SetActive(false);
}

void RewardBox::ReStart() {
    // With 7 minutes, a flight at second 1000 allows arming from second 1420 on. Before the first
    // flight the stored time is 0, so the wait is already over.
    const int64_t due = LastShownTime + static_cast<int64_t>(CoolTimeMinite) * 60;
    if (due <= DeviceTime::NowSeconds()) Init();
}

// Count stays as it is, so a flight cut short here is still used up until Init arms the balloon
// again.
void RewardBox::ResetTime() {
    StopFlight();
    ShowBalloon(false);
    m_Time = 0;
    isPaly = false;
}
