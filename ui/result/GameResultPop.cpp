/*
 * Settles a cleared stage and presents the result. Init runs the whole settlement in order: it
 * reads the stage's old record, works out the stars, writes the better record, pays through
 * rewardachive, moves the stored map position and saves, and only then starts the star animation.
 * The old star count in beforestarcnt decides what is still payable, so it must be read before the
 * record is overwritten. Later coin offers pay through Grant, which saves again by itself. The
 * counter in opening lets advert callbacks recognise that they belong to an earlier opening.
 */
#include "ui/result/GameResultPop.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/data/Stage.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "core/sound/SoundManager.h"
#include "core/table/TableDataManager.h"
#include "core/util/Saturating.h"
#include "economy/ads/AdManager.h"
#include "economy/ads/NativeAD.h"
#include "economy/starreward/StarRewardBox.h"
#include "engine/MatchManager.h"
#include "platform/object/GameObject.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/time/Time.h"
#include "platform/time/WaitFor.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "services/FirebaseManager.h"
#include "ui/GameManager.h"
#include "ui/StageItemManager.h"
#include "ui/flow/GameSettings.h"
#include "ui/popups/Parent_Pop.h"
#include "ui/popups/Popup_Manager.h"
#include "ui/result/ResultMapProgress.h"

namespace {
enum Text : int { StageWord = 151, ScoreWord = 702 };
constexpr int CollectionSlot = 50;
constexpr int BestScoreBoard = 0, StageBoard = 2, StarBoard = 4;

// Null while there is no GameManager or it holds no game data, so callers check the result.
GameData* Save() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->m_GameData.get() : nullptr;
}
void Show(platform::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
bool Shown(const platform::GameObject* o) { return o && o->activeSelf(); }
void PlayClip(std::string_view clip) {
    if (SoundManager* s = SoundManager::Instance()) s->PlayEffect(clip);
}
void SetText(platform::UILabel* label, const std::string& text) {
    if (label) label->SetText(text);
}
// A missing save counts as not free of adverts.
bool AdsFree() {
    const GameData* gd = Save();
    return gd && gd->AdsFreeChk;
}
// For a player without adverts this does nothing, whether the banner is to be shown or hidden.
void Banner(bool on) {
    if (!AdsFree()) AdManager::ShowBanner(on);
}
Parent_Pop* Closer(const platform::Component* c) { return c->GetComponent<Parent_Pop>(); }
}  // namespace

// Both accepted slot numbers lead to the one popup kept in Slot; any other number gives null.
GameResultPop* GameResultPop::Find(int slot) {
    Popup_Manager* pm = Popup_Manager::INSTANCE;
    if (!pm || (slot != Slot && slot != Popup_Manager::SlotResultAlias)) return nullptr;
    return pm->SlotComponent<GameResultPop>(Slot);
}

// Gold for each star not yet earned, read from consecutive price rows beginning at StarGoldRow.
// With before = 1, entry 0 stays 0 and entry 1 takes row StarGoldRow + 1. A row the table lacks
// pays 0. The table is loaded here if it is still empty.
std::array<int, GameResultPop::StarCount> GameResultPop::StarGold(int before) {
    TableDataManager& tables = *TableDataManager::Instance();
    if (tables.m_buyprice.empty()) tables.Load_BuyGold();
    std::array<int, StarCount> gold{};
    for (int i = 0; i < StarCount; ++i) {
        const size_t row = static_cast<size_t>(StarGoldRow + i);
        if (i >= before && row < tables.m_buyprice.size()) gold[static_cast<size_t>(i)] = tables.m_buyprice[row].buyprice;
    }
    return gold;
}

void GameResultPop::Init() {
    // Raised before anything else, so an advert callback that remembered the old number no longer
    // matches and is dropped.
    ++opening;
    StopShow();
    // 1. Values of one opening.
    nowscore = bestscore = beforestarcnt = bestStarCnt = 0;
    starcnt = 1;
    rewardstarlist = {};
    totalrewardgold = nowJewel = _KLPoint = _PrvToalStarCount = 0;
    _isGetCoin10 = _isGetCoin100 = nextlevelclickchk = false;
    nowgold = addgold = nowcnt = StartCount = bgclickcnt = 0;
    resultskipchk = false;
    nowMoney = addmoney = movegab = 0;
    collectionGoldPaid = 0;
    truckwon = truckPopStarted = foodtruckabilitychk = false;
    GameManager* gm = GameManager::Instance();
    if (gm) gm->m_restatchk = false;

    // 2. Hidden parts.
    for (platform::GameObject* o : {rewardtruck, restart, nextlevel, collection, collection_ani, newscore, truckgoldani,
                                    truckjewelani, AdObj})
        Show(o, false);
    Show(_KLIcon, services.rewardPointReady && services.rewardPointReady());
    boxPulse = false;
    if (_StarRewardBox) _StarRewardBox->transform()->SetLocalScale({1, 1, 1});

    // 3. Labels.
    const StageItemManager* map = StageItemManager::Instance;
    // The map counts stages from 0 and the title from 1; with no map the title shows stage 1.
    const int shownStage = (map ? map->nowplaystage : 0) + 1;
    SetText(titletxt, std::to_string(shownStage) + TableDataManager::GetLocalizeText(StageWord));
    SetText(myscore, TableDataManager::GetLocalizeText(ScoreWord));
    SetText(rewardgold, "+" + std::to_string(nowgold));
    SetText(rewardJewel, "+0");
    for (int i = 0; i < StarCount; ++i) {
        Show(m_resultstar[static_cast<size_t>(i)], false);
        Show(rewardgoldlist[static_cast<size_t>(i)], true);
        if (auto* l = rewardgoldtxtlist[static_cast<size_t>(i)]) l->gameObject()->SetActive(true);
    }
    particledisable();

    // 4. The stage's record before this play.
    MatchManager* mm = MatchManager::Instance();
    GameData* gd = Save();
    const int stage = mm ? mm->m_StageIndex : 0;
    // Without a save the record is a default one, and nothing is written back further down.
    SSD record = gd ? gd->SSD_GetData(stage) : SSD{};
    bestscore = record.BestScore;
    // The clamp keeps a damaged stored count from distorting the payment: a negative one would
    // enlarge starcnt - beforestarcnt and so the stars added.
    beforestarcnt = std::clamp(record.BestStartCnt, 0, StarCount);
    nowscore = mm ? mm->GameScore : 0;

    // 5. Jewel: judged on the map's frontier, not the stage in play.
    if (beforestarcnt <= 0 && (map ? map->TotalnowStage : 0) + 1 >= GameSettings::canGetJewelStageNum) nowJewel = 1;

    // 6. Stars (a cleared stage earns at least one).
    const Stage* csd = mm ? mm->m_CSD.get() : nullptr;
    const int64_t score = nowscore;
    // Each threshold reached adds one star. With thresholds 4000 and 6000, a score of 5000 gives 1
    // + 1 + 0 = 2. Without stage data the result is one star.
    starcnt = 1 + (csd && score >= csd->scoreStar2 ? 1 : 0) + (csd && score >= csd->scoreStar3 ? 1 : 0);

    // 7-8. Score and best record.
    SetText(myscore, TableDataManager::GetLocalizeText(ScoreWord) + " : " + std::to_string(nowscore));
    // A weaker replay never lowers the record. The old values stay in bestscore and beforestarcnt,
    // since the payment below compares against them.
    record.BestScore = std::max(nowscore, bestscore);
    record.BestStartCnt = std::max(starcnt, beforestarcnt);
    if (gd) {
        gd->SSD_Save(stage, record);
        gd->SetBestStarCount(stage, record.BestStartCnt, false);
    }
    bestStarCnt = record.BestStartCnt;

    // 9. Leaderboard of the best score.
    if (gm && gd && gd->MyBestScore < nowscore) gm->GPGS_LeaderBoardUpdate(BestScoreBoard, nowscore);

    // 10. The star-reward boxes.
    StarBoxSetting();
    EndStarRewardLabelSetting();
    if (_MoneyBarLabel && gd) _MoneyBarLabel->SetText(std::to_string(gd->MyGold));

    // 11-12. Grants and progress, then everything is on storage before anything moves.
    rewardachive();
    if (map && map->nextplaychk) NextStageSetting();
    SecurityPlayerPrefs::Save();

    // 13. The bonus coins are offered only when this result granted gold.
    CoverCheck();
    Show(AdObj, true);
    // Only the free case is handled here: when the wait is still running, the check itself has put
    // up the cover and started the countdown.
    if (CheckSpecialRewardCoolTime()) Show(AdCoverObj_Special, false);

    // 14. The presentation; the popup's scene shows the truck this stage can win beside the stars.
    RewardTruckSetting();
    StartCoroutine(ResultStarAni());

    // 15-18. Adverts.
    Show(bgObject, AdsFree());
    if (_NativeAD) {
        _NativeAD->gameObject()->SetActive(!AdsFree());
        if (AdsFree()) _NativeAD->SetButtonState(false);
        else _NativeAD->Init(AdMob_Manager::NativePanelType::GameResult, true);
    }
    if (_MoneyBarLabel && gd) _MoneyBarLabel->SetText(std::to_string(gd->MyGold));
    // Calls AdManager directly instead of Banner, so the banner is hidden for players without
    // adverts too.
    AdManager::ShowBanner(false);

    // 19. Reward points.
    PostKLPoint();
}

// Pays for the stars this play added. It relies on Init having set beforestarcnt, starcnt,
// bestStarCnt and nowJewel, and it changes the save in memory and the preferences without flushing
// them; Init does that afterwards. Sums are added with saturation so that a huge balance cannot
// wrap round.
void GameResultPop::rewardachive() {
    GameData* gd = Save();
    MatchManager* mm = MatchManager::Instance();
    StageItemManager* map = StageItemManager::Instance;
    rewardstarlist = StarGold(beforestarcnt);
    for (int i = 0; i < StarCount; ++i) {
        const auto k = static_cast<size_t>(i);
        if (rewardgoldtxtlist[k]) rewardgoldtxtlist[k]->SetText(std::to_string(rewardstarlist[k]));
        // Stars earned in an earlier play lose their gold display, as they pay nothing now.
        const bool earlier = i < beforestarcnt;
        Show(rewardgoldlist[k], !earlier);
        if (rewardgoldtxtlist[k]) rewardgoldtxtlist[k]->gameObject()->SetActive(!earlier);
    }
    // Entries of earlier stars are 0, so the sum over all current stars holds only the new ones:
    // going from 1 star to 3 pays entries 1 and 2, and repeating a result pays 0.
    for (int i = 0; i < starcnt; ++i) SaturatingAddTo(totalrewardgold, rewardstarlist[static_cast<size_t>(i)]);
    // Collection gold is added on the first clear only, and only when the stars themselves paid
    // something. Its share is also kept apart in collectionGoldPaid.
    if (beforestarcnt == 0 && totalrewardgold > 0 && mm) {
        collectionGoldPaid = mm->CollectionAddGold();
        SaturatingAddTo(totalrewardgold, collectionGoldPaid);
    }
    if (!gd) return;
    SaturatingAddTo(gd->MyGold, totalrewardgold);
    if (nowJewel > 0) {
        gd->Stage += nowJewel;
        gd->SaveCollectionData();
    }
    SecurityPlayerPrefs::SetInt("MyGold", gd->MyGold);
    ResultMapProgress::SetRewardStar(bestStarCnt);
    if (beforestarcnt < starcnt) {
        // Must be taken before the additions below, so that it holds the count from before this
        // result.
        _PrvToalStarCount = gd->MyRewardStar;
        // Both counters grow by the difference alone: 1 star before and 3 now adds 2.
        SaturatingAddTo(gd->MyStar, starcnt - beforestarcnt);
        SaturatingAddTo(gd->MyRewardStar, starcnt - beforestarcnt);
        SecurityPlayerPrefs::SetInt("MyStar", gd->MyStar);
        SecurityPlayerPrefs::SetInt("MyRewardStar", gd->MyRewardStar);
        // Marks a star change for a stage that already had stars or lies behind the map's
        // frontier. A first clear at the frontier itself is not marked.
        if (beforestarcnt > 0 || (map && map->nowplaystage < map->TotalnowStage)) ResultMapProgress::SetStarChange();
        if (GameManager* gm = GameManager::Instance()) {
            gm->GPGS_AchivenmentCompare(AchievementType::Star, gd->MyStar);
            gm->GPGS_LeaderBoardUpdate(StarBoard, gd->MyStar);
        }
    }
}

// Reports the new frontier stage and moves the stored map position one stage on. Init calls it
// only when the map's nextplaychk is set, and before its save.
void GameResultPop::NextStageSetting() {
    GameManager* gm = GameManager::Instance();
    StageItemManager* map = StageItemManager::Instance;
    if (!gm || !map) return;
    gm->newstageclear = true;
    gm->GPGS_LeaderBoardUpdate(StageBoard, map->TotalnowStage + 1);
    gm->GPGS_AchivenmentCompare(AchievementType::Stage, map->TotalnowStage + 1);
    // After the last stage there is no further position to store, but the flag and the reports
    // above still apply.
    if (ResultMapProgress::LastStage()) return;
    const int p = map->CurrentPart;
    const int s = map->CurrentStage + 1;
    // Only the stored position moves here; the map keeps its own until the truck drives on.
    if (s == ResultMapProgress::StageCount(p) - 1) {
        // With a StageCount of 20, CurrentStage 18 makes s 19 and stores stage 0 of the next part,
        // while CurrentStage 17 makes s 18 and stays in this part. The key's spelling has to stay
        // as it is, because stored values are found under it.
        SecurityPlayerPrefs::SetInt("CurrenPart", p + 1);
        SecurityPlayerPrefs::SetInt("CurrentStage", 0);
    } else {
        SecurityPlayerPrefs::SetInt("CurrenPart", p);
        SecurityPlayerPrefs::SetInt("CurrentStage", s);
    }
}

void GameResultPop::PostKLPoint() {
    MatchManager* mm = MatchManager::Instance();
    const int stage = mm ? mm->m_StageIndex : 0;
    // A stage cleared before gives 0. Otherwise stages above KLPointStage give the high amount,
    // and KLPointStage itself still gives the low one.
    _KLPoint = beforestarcnt > 0 ? 0 : stage > KLPointStage ? KLPointHigh : KLPointLow;
    if (beforestarcnt != 0 || !services.postPoints) return;
    const int asked = _KLPoint;
    // The callback captures only the amount asked for and not the popup, so a late answer does not
    // depend on this result still being open. showPoints is also told whether the granted amount
    // differs from it.
    services.postPoints(asked, [asked](bool success, int granted) {
        if (success && services.showPoints) services.showPoints(granted, granted != asked);
    });
}

// The covers are more than decoration: the coin button handlers refuse a click while their cover
// is shown. Both offers stay closed when this result paid no gold, and each closes again once
// taken.
void GameResultPop::CoverCheck() {
    Show(AdCoverObj, _isGetCoin10 || totalrewardgold <= 0);
    Show(AdCoverObj_100, _isGetCoin100 || totalrewardgold <= 0);
}

// ---- Bonus coins ------------------------------------------------------------------------------------------------

void GameResultPop::Grant(int gold) {
    // Pays bonus gold into both the result's total and the save. The save is flushed here because
    // Init's own save has already happened.
    SaturatingAddTo(totalrewardgold, gold);
    nowgold = totalrewardgold;
    addgold = 0;
    // A count still running from an earlier grant is stopped first, so that two never run side by
    // side.
    if (goldStep.id) platform::RoutineScheduler::Stop(goldStep);
    goldStep = StartCoroutine(rewardgoldani());
    GameData* gd = Save();
    if (gd) {
        SaturatingAddTo(gd->MyGold, gold);
        if (_MoneyBarLabel) _MoneyBarLabel->SetText(std::to_string(gd->MyGold));
        SecurityPlayerPrefs::SetInt("MyGold", gd->MyGold);
        SecurityPlayerPrefs::Save();
    }
    addmoney = gold;
    AddMyGold();
}

// Cover and flag are set before the payment, so a second click finds the cover shown and pays
// nothing.
void GameResultPop::OnAdditionalCoinButtonClick() {
    if (Shown(AdCoverObj)) return;
    Show(AdCoverObj, true);
    _isGetCoin10 = true;
    Grant(AddFreeCoin_10);
}

void GameResultPop::OnAdditionalADCoinButtonClick() {
    if (Shown(AdCoverObj_100) || !AdManager::Instance) return;
    // The cover goes up before the advert is asked for, which blocks further clicks while it
    // plays.
    Show(AdCoverObj_100, true);
    // Copied into the callback: if the popup has been opened again by the time the advert ends,
    // the numbers differ and nothing is paid to the newer result.
    const int asked = opening;
    const bool shown = AdManager::Instance->Ad_Show(
        [this, asked](bool ok) {
            if (asked == opening) AdCoinEndCallback(ok);
        },
        [this](bool b) { NoticeCallback(b); }, AdPoint);
    // No advert was shown, so the offer opens again.
    if (!shown) Show(AdCoverObj_100, false);
}

void GameResultPop::AdCoinEndCallback(bool success) {
    if (success) {
        if (_isGetCoin100) return;  // one +100 per opening
        _isGetCoin100 = true;
        Show(AdCoverObj_100, true);
        Grant(AddFreeCoin_100);
        FirebaseManager::Instance().logEvent(FB_EVENT_NAME::AD, FB_EVENT_PARAM_NAME::location, "100CoinAD", -1);
    } else if (!_isGetCoin100) {
        // A failed advert gives the offer back, unless the coins were already paid in this
        // opening; then the cover has to stay.
        Show(AdCoverObj_100, false);
    }
}

void GameResultPop::NoticeCallback(bool) {}

// ---- Special item ---------------------------------------------------------------------------------------------------

void GameResultPop::OnAdditionalADSpecialItemButtonClick() {
    if (Shown(AdCoverObj_Special) || !AdManager::Instance) return;
    // The remaining time is hidden while the advert is asked for; CheckSpecialRewardCoolTime shows
    // it again once a wait is running.
    if (_RemainTime) _RemainTime->gameObject()->SetActive(false);
    Show(AdCoverObj_Special, true);
    const int asked = opening;
    const bool shown = AdManager::Instance->Ad_Show(
        [this, asked](bool ok) {
            if (asked == opening) AdSpecialEndCallback(ok);
        },
        [this](bool b) { NoticeCallback(b); }, AdPoint);
    if (!shown) Show(AdCoverObj_Special, false);
}

// A failed advert only reopens the offer. A successful one opens the special box, and the waiting
// time begins when that box reports its end, not when the advert does.
void GameResultPop::AdSpecialEndCallback(bool success) {
    if (!success) {
        Show(AdCoverObj_Special, false);
        return;
    }
    FirebaseManager::Instance().logEvent(FB_EVENT_NAME::AD, FB_EVENT_PARAM_NAME::location, "SpeacialBoxAD", -1);
    const int asked = opening;
    auto ended = [this, asked] {
        const auto end = GameManager::GetNetworkTime() + std::chrono::hours(CoolDownHours);
        // The end time is stored before the opening is compared, so the wait holds even if the
        // popup has been reopened meanwhile; only the refresh of the labels is skipped then.
        SecurityPlayerPrefs::SetString(_RewardCoolTimeKey, std::to_string(end.time_since_epoch().count()));
        SecurityPlayerPrefs::Save();
        if (asked != opening) return;
        if (const GameData* gd = Save(); gd && _MoneyBarLabel) _MoneyBarLabel->SetText(std::to_string(gd->MyGold));
        CheckSpecialRewardCoolTime();
    };
    // With no box to open, the wait begins at once.
    if (!specialBox) {
        ended();
        return;
    }
    specialBox->ReSetCallback(true);
    // In place before OnClickReward, since this callback is what starts the wait.
    specialBox->_EndADRewardCallback = ended;
    specialBox->OnClickReward(true);
}

// Formats the time left as hours, minutes and seconds: 3725 seconds gives 1, 62 % 60 = 2 and 5, so
// "01:02:05". A negative time reads as zero.
std::string GameResultPop::RemainText(std::chrono::seconds left) {
    const long long total = std::max<long long>(0, left.count());
    char text[32];
    std::snprintf(text, sizeof text, "0%lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
    return text;
}

// Tells whether the special offer is free. No stored time, an unreadable one and one that has
// passed all answer true, and the last two also clear the entry. While the wait runs it answers
// false, after showing the time and the cover and starting the countdown. It never lifts the
// cover; that is left to the caller.
bool GameResultPop::CheckSpecialRewardCoolTime() {
    const std::string stored = SecurityPlayerPrefs::GetString(_RewardCoolTimeKey, "");
    if (stored.empty()) return true;
    long long endMs = 0;
    size_t used = 0;
    bool readable = true;
    try {
        // stoll throws on text without a leading number or on overflow, but accepts trailing
        // characters: "123abc" gives 123 with used = 3. Comparing used with the length catches
        // that case.
        endMs = std::stoll(stored, &used);
    } catch (...) {
        readable = false;
    }
    if (!readable || used != stored.size()) {
        SecurityPlayerPrefs::SetString(_RewardCoolTimeKey, "");
        SecurityPlayerPrefs::Save();
        return true;
    }
    const auto now = GameManager::GetNetworkTime().time_since_epoch().count();
    // The stored time and the clock are in milliseconds, so a difference of 90500 leaves 90.5
    // seconds.
    const double left = static_cast<double>(endMs - now) / 1000.0;
    if (left <= 0) {
        SecurityPlayerPrefs::SetString(_RewardCoolTimeKey, "");
        SecurityPlayerPrefs::Save();
        return true;
    }
    if (_RemainTime) {
        _RemainTime->SetText(RemainText(std::chrono::seconds(std::llround(left))));
        _RemainTime->gameObject()->SetActive(true);
    }
    Show(AdCoverObj_Special, true);
    // The check can run several times in one opening, and each run replaces the countdown instead
    // of adding a second one.
    if (countdown.id) platform::RoutineScheduler::Stop(countdown);
    countdown = StartCoroutine(CO_TimeProcess(left));
    return false;
}

platform::Routine GameResultPop::CO_TimeProcess(double seconds) {
    double accumulated = 0;
    while (true) {
        co_await platform::WaitFrame();
        accumulated += platform::Time::deltaTime();
        // Frame times are collected, and the label is left alone until they reach a full second.
        if (accumulated < 1.0) continue;
        seconds -= accumulated;
        accumulated -= static_cast<double>(static_cast<long long>(accumulated));
        if (seconds < 0) {
            // The handle is cleared first, because the check below stops whatever countdown it
            // finds there, which would be this very routine. The check reads the network clock
            // again, and if time is still left it starts a new countdown and the cover stays.
            countdown = {};
            if (CheckSpecialRewardCoolTime()) Show(AdCoverObj_Special, false);
            co_return;
        }
        if (_RemainTime) _RemainTime->SetText(RemainText(std::chrono::seconds(std::llround(seconds))));
    }
}

// ---- Ways out -----------------------------------------------------------------------------------------------------

void GameResultPop::restartclick() {
    // Set before the popup is sent away; Init clears it at the next result.
    if (GameManager* gm = GameManager::Instance()) gm->m_restatchk = true;
    if (Parent_Pop* closer = Closer(this)) closer->ComeBackGame();
    PlayClip("play_click");
    Banner(true);
}

void GameResultPop::nextlevelclick() {
    GameManager* gm = GameManager::Instance();
    if (const GameData* gd = Save(); gm && gd && gd->GamePlayFirst) gm->m_playnextdir = true;
    // The popup is sent off once per opening, however often the button is clicked; Init resets the
    // flag.
    if (!nextlevelclickchk) {
        nextlevelclickchk = true;
        if (Parent_Pop* closer = Closer(this)) closer->MoveToBottom();
        PlayClip("play_click");
    }
    Banner(true);
}

// Back is ignored while either reward box has not finished, so leaving cannot cut off a reward in
// progress.
void GameResultPop::BackButtonClick() {
    for (const StarRewardBox* box : {starBox, specialBox})
        if (box && !box->_isEnd) return;
    PlayExit();
}

void GameResultPop::PlayExit() {
    // The map is told of the exit before the popup starts to move away. Unlike restart and next
    // level, this way out turns the banner off.
    if (StageItemManager* map = StageItemManager::Instance) map->playExitchk = true;
    if (Popup_Manager* pm = Popup_Manager::INSTANCE; pm && pm->addisplaychk()) pm->adddisplaysetting();
    if (Parent_Pop* closer = Closer(this)) closer->MoveToBottom();
    Banner(false);
}

void GameResultPop::OnClickStarReward() {
    if (!starBox) return;
    starBox->ReSetCallback(false);
    starBox->OnClickReward(false);
}

void GameResultPop::StarBoxSetting() {
    if (starBox) {
        starBox->Init(false);
        starBox->ReSetCallback(false);
        starBox->_EndRewardCallback = [this] {
            // The box pulses only while another reward is ready. When it stops, the scale is put
            // back to 1, since the pulse may have ended at another size.
            boxPulse = starBox->isRewardReady();
            if (!boxPulse && _StarRewardBox) _StarRewardBox->transform()->SetLocalScale({1, 1, 1});
            if (const GameData* gd = Save()) {
                if (_MoneyBarLabel) _MoneyBarLabel->SetText(std::to_string(gd->MyGold));
                ShowStarCount(gd->MyRewardStar);
            }
        };
    }
    if (specialBox) {
        specialBox->Init(true);
        // No end callback is set for the special box here; it is given one after a successful
        // advert.
        specialBox->ReSetCallback(true);
    }
}

// When the star box exists, it writes the count, as Bind has handed it the label. Without the box
// the label is written directly.
void GameResultPop::ShowStarCount(int count) {
    if (starBox) starBox->SetStarCountLabel(count);
    else SetText(_StarRewardLabel, std::to_string(count));
}

void GameResultPop::OnClickOpenCollection() {
    Popup_Manager::PushSlot(CollectionSlot);
}

// ---- Layout ---------------------------------------------------------------------------------------------------------

void GameResultPop::Bind(platform::UIBinder& b) {
    titletxt = b.Get<platform::UILabel>("titletxt");
    myscore = b.Get<platform::UILabel>("myscore");
    rewardgold = b.Get<platform::UILabel>("rewardgold");
    rewardJewel = b.Get<platform::UILabel>("rewardJewel");
    _RemainTime = b.Get<platform::UILabel>("_RemainTime");
    _MoneyBarLabel = b.Get<platform::UILabel>("_MoneyBarLabel");
    _StarRewardLabel = b.Get<platform::UILabel>("_StarRewardLabel");
    jewelSprite = b.Object("jewelSprite");
    newscore = b.Object("newscore");
    restart = b.Object("restart");
    nextlevel = b.Object("nextlevel");
    collection = b.Object("collection");
    collection_ani = b.Object("collection_ani");
    AdObj = b.Object("AdObj");
    AdCoverObj = b.Object("AdCoverObj");
    AdCoverObj_100 = b.Object("AdCoverObj_100");
    AdCoverObj_Special = b.Object("AdCoverObj_Special");
    _StarRewardBox = b.Object("_StarRewardBox");
    AD_SpecialItemObj = b.Object("AD_SpecialItemObj");
    if (_StarRewardBox) {
        // The label has to be looked up before this point, because the box receives the pointer as
        // it is now.
        starBox = _StarRewardBox->AddComponent<StarRewardBox>();
        starBox->_StartCountLabel = _StarRewardLabel;
    }
    if (AD_SpecialItemObj) specialBox = AD_SpecialItemObj->AddComponent<StarRewardBox>();
    RewardStarEndPosObj = b.Object("RewardStarEndPosObj");
    truckgoldani = b.Object("truckgoldani");
    truckjewelani = b.Object("truckjewelani");
    bgObject = b.Object("bgObject");
    if (platform::GameObject* native = b.Object("NativeAD")) {
        _NativeAD = native->AddComponent<NativeAD>();
        _NativeAD->Bind(b);
    }
    _KLIcon = b.Object("_KLIcon");
    rewardtruck = b.Object("rewardtruck");
    for (int i = 0; i < StarCount; ++i) {
        const auto k = static_cast<size_t>(i);
        const std::string n = std::to_string(i);
        m_resultstar[k] = b.Object("m_resultstar_" + n);
        rewardgoldlist[k] = b.Object("rewardgoldlist_" + n);
        rewardgoldtxtlist[k] = b.Get<platform::UILabel>("rewardgoldtxtlist_" + n);
        effectstar[k] = b.Object("effectstar_" + n);
        m_ResultRewardStar[k] = b.Object("m_ResultRewardStar_" + n);
    }
    for (size_t i = 0; i < m_newscoreeffect.size(); ++i) m_newscoreeffect[i] = b.Object("m_newscoreeffect_" + std::to_string(i));
    // Pairs each button's name with its handler; a name the layout lacks is skipped. The handler
    // pointer is captured by value because this table is gone once Bind returns.
    const std::pair<const char*, void (GameResultPop::*)()> buttons[] = {
        {"restart", &GameResultPop::restartclick},
        {"nextlevel", &GameResultPop::nextlevelclick},
        {"collection", &GameResultPop::OnClickOpenCollection},
        {"Coin10Button", &GameResultPop::OnAdditionalCoinButtonClick},
        {"Coin100Button", &GameResultPop::OnAdditionalADCoinButtonClick},
        {"SpecialButton", &GameResultPop::OnAdditionalADSpecialItemButtonClick},
        {"_StarRewardBox", &GameResultPop::OnClickStarReward},
        {"BgButton", &GameResultPop::BgClickEvent},
    };
    for (const auto& [name, call] : buttons)
        if (auto* button = b.Get<platform::UIButton>(name)) button->onClick.push_back([this, call] { (this->*call)(); });
    // Comes last, when the fields above have been bound.
    InstallAnimations();
}
