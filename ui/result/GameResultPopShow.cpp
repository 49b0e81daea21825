// The result's presentation: it shows what Init granted and grants nothing itself.
#include <numeric>

#include "core/display/ScaleAni.h"
#include "core/save/GameData.h"
#include "core/sound/SoundManager.h"
#include "core/util/Saturating.h"
#include "economy/starreward/StarRewardBox.h"
#include "engine/MatchManager.h"
#include "platform/math/Vector3.h"
#include "platform/render/Camera.h"
#include "platform/object/GameObject.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/time/Time.h"
#include "platform/time/WaitFor.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/widgets/UILabel.h"
#include "ui/GameManager.h"
#include "ui/StageItemManager.h"
#include "ui/popups/Popup_Manager.h"
#include "ui/result/GameResultPop.h"
#include "ui/result/GoldPlueAni.h"
#include "ui/result/JewelPlueAni.h"
#include "ui/result/ResultStarAni.h"

using platform::GameObject;

namespace {
// All of these are seconds except FlightBend, which is a world-space x offset for the star
// flight's control point.
constexpr float FirstStarDelay = 0.5f, GoldStepSeconds = 0.5f, RevealFirst = 0.5f, RevealSecond = 0.4f;
// FlightSpeed is curve progress per second, so a star's flight from 0 to 1 takes 1 / 1.5, about
// 0.67 s.
constexpr float GoldLabelScale = 1.2f, ShakeScale = 1.05f, ShakeSeconds = 0.03f, FlightSpeed = 1.5f;
constexpr float PulseScale = 1.2f, PulseSeconds = 0.1f, JewelPulse = 0.15f, JewelPulseBack = 0.16f;
constexpr float BestFirst = 0.3f, BestNext = 0.2f, FlightBend = 0.6f, EffectGrow = 0.2f, EffectHold = 0.3f;

// Every widget may be absent from the layout, so callers pass pointers here unchecked.
void Show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
void PlayClip(std::string_view clip, float volume = 1.f) {
    if (SoundManager* s = SoundManager::Instance()) s->PlayEffect(clip, false, volume);
}
void Scale(GameObject* o, float s) {
    if (o) o->transform()->SetLocalScale({s, s, 1});
}
// An effect plays once: it bursts out of nothing and is gone again.
void PlayEffect(GameObject* o) {
    if (!o) return;
    o->SetActive(true);
    platform::Transform* t = o->transform();
    // An effect started again while still playing drops its old tween first; otherwise two
    // sequences would pull on the same scale.
    platform::TweenManager::Kill(t);
    t->SetLocalScale({0.2f, 0.2f, 1});
    platform::Sequence seq = platform::TweenManager::CreateSequence(t);
    seq.Append(platform::TransformTweens::Scale(t, 1.f, EffectGrow));
    seq.AppendInterval(EffectHold);
    seq.Append(platform::TransformTweens::Scale(t, 0.f, EffectGrow));
    // The object goes inactive 0.2 + 0.3 + 0.2 = 0.7 s after the start, once it has shrunk to
    // nothing.
    seq.AppendCallback([o] { o->SetActive(false); });
}
GameObject* ObjectOf(platform::UILabel* l) { return l ? l->gameObject() : nullptr; }
// nowplaystage counts from 0 and the tutorial services take a number from 1, so index 4 gives 5.
// Without a map the answer is 1.
int ShownStage() {
    const StageItemManager* map = StageItemManager::Instance;
    return (map ? map->nowplaystage : 0) + 1;
}
void ClearTutorial() {
    if (GameResultPop::services.clearTutorial) GameResultPop::services.clearTutorial(ShownStage());
}
void RewardPointInfo() {
    if (GameResultPop::services.rewardPointInfo) GameResultPop::services.rewardPointInfo();
}
void ScoreAchievement(int score) {
    if (GameManager* gm = GameManager::Instance()) gm->GPGS_AchivenmentCompare(AchievementType::Score, score);
}
// A missing box counts as not ready, so the pulse stays off without it.
bool BoxReady(const StarRewardBox* box) { return box && box->isRewardReady(); }
}  // namespace

void GameResultPop::InstallAnimations() {
    for (GameObject* star : m_resultstar) ResultStarAni::Install(star, this);
    GoldPlueAni::Install(truckgoldani, this);
    JewelPlueAni::Install(truckjewelani, this);
}

void GameResultPop::OnDisable() { StopShow(); }

// A handle with id 0 holds no routine and is skipped. Each handle is reset afterwards so that a
// later stop cannot reach for a routine that is already gone. CancelInvoke also drops a pending
// Vib_End.
void GameResultPop::StopShow() {
    for (platform::RoutineHandle* h : {&goldStep, &bestRoutine, &countdown, &money}) {
        if (h->id) platform::RoutineScheduler::Stop(*h);
        *h = {};
    }
    CancelInvoke();
}

// Shows the first star only; ResultStarNext continues from there. nowcnt is both the number of
// stars shown and the index of the next one, so the star and its gold are read before it is
// raised.
platform::Routine GameResultPop::ResultStarAni() {
    co_await platform::WaitSeconds(FirstStarDelay);
    // A tap during the delay has already put all the stars up and set the totals; going on would
    // push nowcnt past them.
    if (resultskipchk) co_return;
    addgold = rewardstarlist[static_cast<size_t>(nowcnt)];
    Show(m_resultstar[static_cast<size_t>(nowcnt)], true);
    ++nowcnt;
}

void GameResultPop::ResultStarNext() {
    // With starcnt 2, the first star leaves nowcnt at 1, this call shows index 1 and makes it 2,
    // and a further call returns here. The check also keeps the array index in range.
    if (nowcnt >= starcnt) return;
    Show(m_resultstar[static_cast<size_t>(nowcnt)], true);
    addgold = rewardstarlist[static_cast<size_t>(nowcnt)];
    ++nowcnt;
}

// Runs the counting step for whatever addgold holds at that moment. After a skip only a forced
// call gets through, because the label already shows the final total.
void GameResultPop::RewardGoldSetting(bool _isForce) {
    if (resultskipchk && !_isForce) return;
    goldStep = StartCoroutine(rewardgoldani());
}

platform::Routine GameResultPop::rewardgoldani() {
    ++StartCount;
    // The label shows a running total, not the single step: from 0, steps of 10, 20 and 30 read
    // +10, +30 and +60. The sum saturates instead of overflowing.
    SaturatingAddTo(nowgold, addgold);
    if (addgold > 0) Scale(ObjectOf(rewardgold), GoldLabelScale);
    if (rewardgold) rewardgold->SetText("+" + std::to_string(nowgold));
    PlayClip("coin");
    co_await platform::WaitSeconds(GoldStepSeconds);
    Scale(ObjectOf(rewardgold), 1);
    // From the third step on, a total still at zero means there was no gold to show, and the cover
    // goes up.
    if (StartCount > 2 && nowgold <= 0) Show(AdCoverObj, true);
    // With a jewel to show, the reveal is left to jewelplussetting, which starts it after the
    // jewel count.
    if (nowJewel <= 0) StartCoroutine(ButtonDiaplay());
}

void GameResultPop::starEffect() {
    if (resultskipchk) return;
    // nowcnt was already raised when the star appeared, so the star now landing has index nowcnt -
    // 1.
    if (nowcnt > 0) {
        PlayEffect(effectstar[static_cast<size_t>(nowcnt - 1)]);
        // Only stars beyond the earlier best fly to the box: with beforestarcnt 1 and a 3-star
        // result, stars 2 and 3 do.
        if (nowcnt > beforestarcnt) RewardStarAni();
    }
    PlayClip("star" + std::to_string(nowcnt));
    Vib_Start();
    laststarsetting();
}

void GameResultPop::RewardStarAni() {
    GameObject* star = m_ResultRewardStar[static_cast<size_t>(nowcnt - 1)];
    if (!star) return;
    star->SetActive(true);
    // A previous flight left the star at the box, so it goes back to its parent's origin before
    // the routine reads its start position.
    star->transform()->SetLocalPosition({0, 0, 0});
    StartCoroutine(CO_RewardStarAni(nowcnt - 1));
}

// Flies the star along a quadratic Bezier curve from p0 to p2, bent towards p1. Halfway, at t =
// 0.5, the weights are 0.25, 0.5 and 0.25. Without an end marker p2 equals p0, so the star returns
// to its start; without a camera the bend is taken from the world origin.
platform::Routine GameResultPop::CO_RewardStarAni(int index) {
    GameObject* star = m_ResultRewardStar[static_cast<size_t>(index)];
    const platform::Vector3 p0 = star->transform()->position();
    const platform::Vector3 p2 = RewardStarEndPosObj ? RewardStarEndPosObj->transform()->position() : p0;
    platform::Vector3 eye{};
    if (GameManager* gm = GameManager::Instance())
        if (auto* cam = gm->UICamera.Get()) eye = cam->transform()->position();
    const platform::Vector3 p1{eye.x + FlightBend, (p0.y + p2.y) / 2 + eye.y, eye.z};
    float t = 0;
    while (t < 1) {
        const float u = 1 - t;
        star->transform()->SetPosition(p0 * (u * u) + p1 * (2 * t * u) + p2 * (t * t));
        t += platform::Time::deltaTime() * FlightSpeed;
        co_await platform::WaitFrame();
        // A skip can only happen while the routine is suspended, so it is checked right after the
        // wait. The label then jumps to the stored total instead of counting this star.
        if (resultskipchk) {
            star->SetActive(false);
            EndStarRewardLabelSetting();
            co_return;
        }
    }
    // The loop ends once t reaches or passes 1 without drawing that point, so the star is placed
    // exactly on the target.
    star->transform()->SetPosition(p2);
    if (resultskipchk) {
        star->SetActive(false);
        EndStarRewardLabelSetting();
        co_return;
    }
    ++_PrvToalStarCount;
    ShowStarCount(_PrvToalStarCount);
    if (_StarRewardBox) {
        platform::Transform* box = _StarRewardBox->transform();
        box->SetLocalScale({1, 1, 1});
        platform::Sequence seq = platform::TweenManager::CreateSequence(box);
        seq.Append(platform::TransformTweens::Scale(box, PulseScale, PulseSeconds));
        seq.Append(platform::TransformTweens::Scale(box, 1, PulseSeconds));
        // Evaluated when the 0.2 s bump ends, not when the star lands, so it sees the star count
        // and box state of that later moment.
        seq.AppendCallback([this] { boxPulse = nowcnt >= starcnt && BoxReady(starBox); });
    }
    star->SetActive(false);
}

// Replaces the counted-up label with the stored star total, which ends the star display correctly
// however many flights were cut short.
void GameResultPop::EndStarRewardLabelSetting() {
    const GameManager* gm = GameManager::Instance();
    if (gm && gm->m_GameData) ShowStarCount(gm->m_GameData->MyRewardStar);
    Scale(_StarRewardBox, 1);
    boxPulse = BoxReady(starBox);
}

void GameResultPop::laststarsetting() {
    // starEffect calls this for each star; only the last one passes.
    if (nowcnt != starcnt) return;
    // The star stage is over, so the next BgClickEventback goes straight to its second step.
    bgclickcnt = 1;
    // Stands before the skip check so that a won truck is handled even when the presentation was
    // skipped.
    TruckWonCheck();
    if (resultskipchk) return;
    if (collectionGoldPaid > 0) {
        if (nowcnt == StarCount) Show(rewardtruck, false);
        Show(truckgoldani, true);
    }
    if (nowJewel > 0) Show(truckjewelani, true);
    if (bestscore < nowscore) bestRoutine = StartCoroutine(BestScoreDisplay());
    RewardPointInfo();
    Show(restart, true);
    Show(nextlevel, true);
    ScoreAchievement(nowscore);
}

// The ending lives in the component on the animation's object; a missing object or component makes
// this a no-op.
void GameResultPop::truckgoldplusaniend() {
    if (!truckgoldani) return;
    if (auto* relay = truckgoldani->GetComponent<GoldPlueAni>()) relay->truckgoldplusaniend();
}

void GameResultPop::truckjewelplusaniend() {
    if (!truckjewelani) return;
    if (auto* relay = truckjewelani->GetComponent<JewelPlueAni>()) relay->truckjewelplusaniend();
}

void GameResultPop::goldplussetting() {
    if (resultskipchk) return;
    // The collection bonus is shown only when Init paid it.
    addgold = collectionGoldPaid;
    // Adds the bonus on top of the stars' running total: 60 shown and a bonus of 15 gives +75.
    goldStep = StartCoroutine(rewardgoldani());
    if (rewardgold)
        if (auto* s = rewardgold->GetComponent<ScaleAni>()) s->ScaleAnichk();
}

void GameResultPop::jewelplussetting() {
    Scale(ObjectOf(rewardJewel), 1);
    Scale(jewelSprite, 1);
    if (rewardJewel) rewardJewel->SetText("+" + std::to_string(nowJewel));
    PlayClip("collectjewel");
    if (nowJewel > 0 && rewardJewel) {
        platform::Transform* t = rewardJewel->transform();
        platform::Sequence seq = platform::TweenManager::CreateSequence(t);
        seq.Append(platform::TransformTweens::Scale(t, PulseScale, JewelPulse));
        // Inserted at 0.16 s, just after the 0.15 s growth has finished, so the two scalings of
        // the same label do not overlap.
        seq.Insert(JewelPulseBack, platform::TransformTweens::Scale(t, 1, JewelPulse));
    }
    StartCoroutine(ButtonDiaplay());
}

// The effects start at 0.3 s and 0.5 s and the new-best mark at 0.7 s. The handle in bestRoutine
// lets a skip stop it before it shows them again.
platform::Routine GameResultPop::BestScoreDisplay() {
    co_await platform::WaitSeconds(BestFirst);
    PlayClip("highscore");
    PlayEffect(m_newscoreeffect[0]);
    PlayClip("hiscore");
    co_await platform::WaitSeconds(BestNext);
    PlayEffect(m_newscoreeffect[1]);
    PlayClip("hiscore");
    co_await platform::WaitSeconds(BestNext);
    Show(newscore, true);
    if (newscore)
        if (auto* s = newscore->GetComponent<ScaleAni>()) s->ScaleAnichk();
}

void GameResultPop::playbuttondisplay() { StartCoroutine(ButtonDiaplay()); }

platform::Routine GameResultPop::ButtonDiaplay() {
    co_await platform::WaitSeconds(RevealFirst);
    Show(collection, true);
    Show(collection_ani, true);
    // From here the presentation counts as over: pending star effects and bonus steps return
    // early, and a background tap no longer runs the skip branch.
    resultskipchk = true;
    co_await platform::WaitSeconds(RevealSecond);
    // A stage with a clear tutorial runs it in place of the popup manager's display step.
    if (services.existClearTutorial && services.existClearTutorial(ShownStage())) {
        ClearTutorial();
    } else if (Popup_Manager* pm = Popup_Manager::INSTANCE) {
        pm->adddisplaysetting();
    }
    CoverCheck();
}

void GameResultPop::BgClickEvent() {
    if (!resultskipchk) {
        // Set before anything else, so star flights still running end at their next frame and
        // goldplussetting, if reached from the animation ends below, does not count again.
        resultskipchk = true;
        for (int i = 0; i < starcnt; ++i) Show(m_resultstar[static_cast<size_t>(i)], true);
        // Shakes only when the tap really brought up stars that were not yet shown.
        if (nowcnt < starcnt) Vib_Start();
        nowcnt = starcnt;
        for (GameObject* e : effectstar) Show(e, false);
        if (nowcnt == StarCount) Show(rewardtruck, false);
        // Needs nowcnt at its final value, so it comes after the assignment above.
        TruckWonCheck();
        truckgoldplusaniend();
        truckjewelplusaniend();
        Show(truckgoldani, false);
        Show(truckjewelani, false);
        Show(collection, true);
        Show(collection_ani, true);
        if (Popup_Manager* pm = Popup_Manager::INSTANCE) pm->adddisplaysetting();
        if (bestscore < nowscore) {
            if (bestRoutine.id) platform::RoutineScheduler::Stop(bestRoutine);
            bestRoutine = {};
            for (GameObject* e : m_newscoreeffect) Show(e, false);
            Show(newscore, true);
        }
        // The interrupted step must not resume after its wait; the total is then assigned rather
        // than added, so gold already counted is not counted twice.
        if (goldStep.id) platform::RoutineScheduler::Stop(goldStep);
        goldStep = {};
        nowgold = totalrewardgold;
        if (rewardgold) rewardgold->SetText("+" + std::to_string(totalrewardgold));
        Scale(ObjectOf(rewardgold), 1);
        CoverCheck();
        EndStarRewardLabelSetting();
        ScoreAchievement(nowscore);
    }
    // Runs on every tap, also after the skip, so the buttons appear even if the presentation ended
    // without them.
    RewardPointInfo();
    Show(restart, true);
    Show(nextlevel, true);
    ClearTutorial();
}

// Skips in two taps: the first completes the stars and their gold, the second ends the bonus
// animations and the best-score effects. Later taps only refresh the star label and call the
// tutorial.
void GameResultPop::BgClickEventback() {
    if (bgclickcnt == 0) {
        bgclickcnt = 1;
        for (int i = 0; i < starcnt; ++i) Show(m_resultstar[static_cast<size_t>(i)], true);
        nowcnt = starcnt;
        // Only the gold of the stars this play earned was granted.
        nowgold = std::accumulate(rewardstarlist.begin(), rewardstarlist.begin() + starcnt, 0);
        // Works only because nowcnt was just set to starcnt; it returns at once for any other
        // count.
        laststarsetting();
        for (GameObject* e : effectstar) Show(e, false);
        Vib_Start();
    } else if (bgclickcnt == 1) {
        bgclickcnt = 2;
        truckgoldplusaniend();
        truckjewelplusaniend();
        for (GameObject* e : m_newscoreeffect) Show(e, false);
        Show(newscore, true);
        if (newscore)
            if (auto* s = newscore->GetComponent<ScaleAni>()) s->ScaleAnichk();
    }
    EndStarRewardLabelSetting();
    ClearTutorial();
}

void GameResultPop::AddMyGold() {
    // Two counting routines would both take from addmoney, so the older one is stopped first.
    if (money.id) platform::RoutineScheduler::Stop(money);
    money = StartCoroutine(moneyadd());
}

platform::Routine GameResultPop::moneyadd() {
    const GameManager* gm = GameManager::Instance();
    const int stored = gm && gm->m_GameData ? gm->m_GameData->MyGold : 0;
    if (_MoneyBarLabel) _MoneyBarLabel->SetFontSize(MoneyFontCounting);
    // The save already holds the new coins, so the count starts below it: 500 stored with 100
    // added starts at 400 and climbs to 500.
    nowMoney = stored - addmoney;
    PlayClip("coin");
    movegab = addmoney == AddFreeCoin_10 ? SmallMoneyStep : BigMoneyStep;
    // With the default amounts, 10 coins take 5 frames of 2. 100 coins take 7 frames of 15, which
    // is 105, so the last frame overshoots by 5 and the stored value written after the loop
    // corrects it.
    while (addmoney > 0) {
        SaturatingAddTo(nowMoney, movegab);
        addmoney -= movegab;
        if (_MoneyBarLabel) _MoneyBarLabel->SetText(std::to_string(nowMoney));
        co_await platform::WaitFrame();
    }
    if (_MoneyBarLabel) {
        _MoneyBarLabel->SetText(std::to_string(stored));
        _MoneyBarLabel->SetFontSize(MoneyFontResting);
    }
    if (GameManager* g = GameManager::Instance()) g->m_isTouch = true;
    // Marks the count as finished, so AddMyGold and StopShow do not try to stop a routine that has
    // ended.
    money = {};
}

void GameResultPop::Vib_Start() {
    transform()->SetLocalScale({ShakeScale, ShakeScale, 1});
    // The popup stays enlarged by 5 percent for 0.03 s, and Vib_End sets it back to a scale of 1.
    Invoke("Vib_End", [this] { Vib_End(); }, ShakeSeconds);
}

void GameResultPop::Vib_End() { transform()->SetLocalScale({1, 1, 1}); }

void GameResultPop::particledisable() {
    for (GameObject* e : effectstar) Show(e, false);
    for (GameObject* e : m_newscoreeffect) Show(e, false);
}
