// The in-stage screen's score, moves and banners.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "core/data/Stage.h"
#include "core/pool/ObjectPool.h"
#include "core/sound/SoundManager.h"
#include "core/util/Cheat.h"
#include "engine/MatchManager.h"
#include "platform/anim/Animator.h"
#include "platform/object/GameObject.h"
#include "platform/time/WaitFor.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/stage/ScoreTextSpacing.h"
#include "ui/stage/ScreenSpace.h"
#include "ui/stage/TextBanner.h"

namespace {

constexpr float TickInterval = 0.01f;
constexpr float PunchScale = 1.2f, PunchUp = 0.07f, PunchDown = 0.03f;
// Star marks: the angle of fill 0 and the half turn the drawn arc spans.
constexpr float MarkStartAngle = -85.f;
constexpr float MarkSpan = 180.f;
constexpr int StarInset = 11;
constexpr float AdStepScale = 1.5f, AdStepTime = 0.5f;
// Base number of the banner texts: combos use 703 to 708, and the shuffle banner is 703 + 6 = 709.
constexpr int ComboTexts = 703;
constexpr int ShuffleBanner = 6;
constexpr int BonusText = 710;
constexpr int WarningText = 711;
constexpr const char* ComboVoices[] = {"compose_well_done", "compose_perfect", "compose_victory",
                                       "compose_fantastic", "compose_amazing", "compose_follow me"};
constexpr const char* StarSounds[] = {"star1", "star2", "star3"};

// The step the ticker climbs by for a remaining difference.
int64_t TickStep(int64_t d) {
    // The step shrinks with the distance, so large gains run fast and the end slows down, and for
    // a positive d it never exceeds d. A difference of 12345 takes one step of 5000, 13 of 500, 15
    // of 50, 18 of 5 and 5 of 1: 52 ticks.
    if (d > 9999) return 5000;
    if (d > 999) return 500;
    if (d > 99) return 50;
    if (d >= 10) return 5;
    return 1;
}

float Normal360(float a) {
    // fmod keeps the sign of its input, so -85 stays -85 and needs the full turn added to become
    // 275.
    a = std::fmod(a, 360.f);
    return a < 0 ? a + 360.f : a;
}

void Play(const char* clip) {
    if (SoundManager* s = SoundManager::Instance()) s->PlayEffect(clip);
}

}  // namespace

// ---- score ------------------------------------------------------------------------------------------------------

int64_t UI_ThreeMatch::ScoreStar3() const {
    // Zero stands both for a missing stage and for a stage without a third threshold; ScoreTick
    // treats the two alike.
    MatchManager* mm = MatchManager::Instance();
    return mm && mm->m_CSD ? mm->m_CSD->scoreStar3 : 0;
}

// Resets the score display and places the three star marks along the gauge. The reset comes before
// the early return, so it also happens without a stage; the marks then keep their former places.
void UI_ThreeMatch::ScoreUIInit() {
    for (platform::GameObject* s : StarObj)
        if (s) s->SetActive(false);
    if (ScoreGauge) ScoreGauge->SetFillAmount(0);
    if (ScoreLabel) ScoreLabel->SetText("0");
    ScoreRunning = 0;
    ShownScore = 0;
    MatchManager* mm = MatchManager::Instance();
    const ::Stage* stage = mm ? mm->m_CSD.get() : nullptr;
    if (!stage || stage->scoreStar3 == 0) return;
    const float top = static_cast<float>(stage->scoreStar3);
    // Thresholds are scaled so that the third star falls at GaugeStar3. A first threshold at a
    // quarter of the third sits at a quarter of GaugeStar3. ScoreTick uses the same scale for the
    // fill.
    Start1_Score_Percent = GaugeStar3 * static_cast<float>(stage->scoreStar1) / top;
    Start2_Score_Percent = GaugeStar3 * static_cast<float>(stage->scoreStar2) / top;
    Start3_Gauge_Percent = GaugeStar3;
    const int w = ScoreGauge ? static_cast<int>(ScoreGauge->size().x) : 0;
    const float percents[3] = {Start1_Score_Percent, Start2_Score_Percent, Start3_Gauge_Percent};
    for (size_t i = 0; i < 3; ++i) {
        // Moves the pivot to the gauge's left edge, less the inset: a width of 400 gives x = -189.
        if (StarBG_trm[i]) StarBG_trm[i]->SetLocalPosition({-static_cast<float>(w / 2 - StarInset), 0, 0});
        // Turns a fill value into an angle: 0 gives -85 degrees, half of GaugeArc gives 5 and the
        // full GaugeArc gives 95.
        if (Score_trm[i]) Score_trm[i]->SetLocalEulerZ(percents[i] / GaugeArc * MarkSpan + MarkStartAngle);
        // Must follow the line that turns the mark, as it reads that angle back. Normalising makes
        // -85 and 275 count the same: a mark at 5 degrees gives -90, and one at -85 gives -360,
        // which is no turn at all.
        if (StarBG_trm[i] && Score_trm[i])
            StarBG_trm[i]->SetLocalEulerZ(MarkStartAngle - Normal360(Score_trm[i]->localEulerZ()));
    }
}

// Reads the number the player currently sees. The whole text must parse, so an empty label or one
// with trailing characters counts as 0. Without a label the running value is used.
int64_t UI_ThreeMatch::ShownScoreValue() const {
    if (!ScoreLabel) return ScoreRunning;
    const std::string& t = ScoreLabel->text();
    int64_t v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    return r.ec == std::errc{} && r.ptr == t.data() + t.size() ? v : 0;
}

void UI_ThreeMatch::ScoreUpdate(int score, bool init) {
    ShownScore = score;
    // The new climb starts from the number on the label, so a score arriving in the middle of a
    // climb continues without a jump.
    ScoreRunning = ShownScoreValue();
    if (ScoreLabel) Punch(ScoreLabel->transform(), PunchScale, PunchUp, PunchDown);
    // The old ticker has to stop first, or two coroutines would push ScoreRunning towards
    // different scores.
    if (scoreTicker.id) StopCoroutine(scoreTicker);
    scoreTicker = StartCoroutine(Co_ScoreTicker(score, init));
}

platform::Routine UI_ThreeMatch::Co_ScoreTicker(int64_t score, bool init) {
    for (;;) {
        co_await platform::WaitSeconds(TickInterval);
        if (!ScoreTick(score, init)) break;
    }
    // Clears the handle, so the next ScoreUpdate does not try to stop a coroutine that has ended.
    scoreTicker = {};
}

// One tick of the climb; returns false when it is over. The tick that reaches the score still
// returns true, and the following one finds no difference, punches the label and ends. From 0 to 7
// that makes seven steps and an eighth, closing tick. A score below the running value is shown at
// once, without counting down.
bool UI_ThreeMatch::ScoreTick(int64_t score, bool init) {
    ++ScoreTicks;
    const int64_t d = score - ScoreRunning;
    bool going = true;
    if (d > 0) {
        ScoreRunning = std::min(score, ScoreRunning + TickStep(d));
        if (ScoreLabel) ScoreLabel->SetText(std::to_string(ScoreRunning));
    } else {
        ScoreRunning = score;
        if (ScoreLabel) {
            ScoreLabel->SetText(std::to_string(score));
            Punch(ScoreLabel->transform(), PunchScale, PunchUp, PunchDown);
        }
        going = false;
    }
    // Without a third threshold there is nothing to fill towards.
    const int64_t top = ScoreStar3();
    // On the same scale as the star thresholds, so a equals GaugeStar3 when the running score
    // reaches the third threshold.
    const float a = top != 0 ? GaugeStar3 * static_cast<float>(ScoreRunning) / static_cast<float>(top) : 0.f;
    const float percents[3] = {Start1_Score_Percent, Start2_Score_Percent, Start3_Gauge_Percent};
    for (size_t k = 0; k < 3; ++k) {
        platform::GameObject* star = StarObj[k];
        // An active star object doubles as the record that the star was given, so its effect and
        // sound don't repeat on later ticks. A large step can light several stars in one tick.
        if (top == 0 || !star || a < percents[k] || star->activeSelf()) continue;
        if (platform::GameObject* fx = Pooled(PF_GetStarEffect)) fx->transform()->SetPosition(star->transform()->position());
        // An initial fill stays silent, but the star effect still appears.
        if (!init) Play(StarSounds[k]);
        star->SetActive(true);
    }
    // Only the drawn fill is capped; the star checks above use the uncapped value.
    if (ScoreGauge) ScoreGauge->SetFillAmount(std::min(a, GaugeArc));
    return going;
}

// Shows points floating up from a board position, using a pooled label that goes back to the pool
// when its animation completes.
void UI_ThreeMatch::ScoreText(int Score, platform::Vector3 pos, ColorType type) {
    platform::GameObject* o = Pooled(PF_ScoreText);
    auto* label = o ? o->GetComponent<platform::UILabel>() : nullptr;
    if (!label) return;
    label->SetText(std::to_string(Score));
    label->SetColor(TextColor(type));
    label->SetOutline(OutlineColor(type), label->outlineWidth());
    platform::Transform* t = o->transform();
    t->SetPosition(BoardToInterface(pos));
    ScoreTextSpacing::On(gameObject())->Spread(label, 1.2f, 1.5f);
    t->SetLocalScale({0, 0, 1});
    platform::Ref<platform::GameObject> ref(o);
    platform::Sequence seq = platform::TweenManager::CreateSequence(t);
    // The text pops to 1.5 by 0.2 seconds and settles at 1.2 by 0.3. From 0.5 it stretches and
    // shrinks in height until 0.8, while it fades out and rises by 0.08 until 1.5, when the
    // sequence completes.
    seq.Insert(0.f, platform::TransformTweens::Scale(t, 1.5f, 0.2f).SetEase(platform::Ease::InOutBack));
    seq.Insert(0.2f, platform::TransformTweens::Scale(t, 1.2f, 0.1f).SetEase(platform::Ease::Linear));
    seq.Insert(0.5f, platform::TransformTweens::ScaleY(t, 1.4f, 0.2f).SetEase(platform::Ease::InOutBack));
    seq.Insert(0.7f, platform::TransformTweens::ScaleY(t, 1.f, 0.1f));
    seq.Insert(0.5f, platform::TweenManager::To([label] { return label->alpha(); },
                                                [label](float v) { label->SetAlpha(v); }, 0.f, 1.f, t));
    seq.Insert(0.5f, platform::TransformTweens::MoveY(t, 0.08f, 1.f).SetRelative());
    // Holds a Ref rather than the raw pointer, so an object that is gone by then is not restored.
    seq.OnComplete([ref] {
        if (ref && ObjectPool::Instance) ObjectPool::Instance->Restore(ref.Get());
    });
}

// ---- banners ----------------------------------------------------------------------------------------------------

void UI_ThreeMatch::ComboText(int combo) {
    // Combos up to 3 show nothing. Combos 4 to 8 take entries 0 to 4 and anything higher takes
    // entry 5, so the index stays within the six voices; a combo of 6 shows text 705 and plays the
    // third voice.
    if (combo <= 3) return;
    ComboBanner = combo <= 8 ? combo - 4 : 5;
    if (platform::GameObject* o = Pooled(PF_TextCombo))
        if (auto* banner = o->GetComponent<TextBanner>()) banner->Show(ComboTexts + ComboBanner);
    Play(ComboVoices[ComboBanner]);
}

void UI_ThreeMatch::ShufflingText() {
    ++ShuffleBannerCount;
    if (platform::GameObject* o = Pooled(PF_TextCombo))
        if (auto* banner = o->GetComponent<TextBanner>()) banner->Show(ComboTexts + ShuffleBanner);
}

void UI_ThreeMatch::BonusTime() {
    ++BonusBannerCount;
    MatchManager* mm = MatchManager::Instance();
    if (Cheat::Instance && Cheat::Instance->ShowLeftMove && Stage && mm && mm->m_CSD)
        Stage->SetText(std::to_string(mm->m_CSD->limit_Move));
    if (platform::GameObject* o = Pooled(PF_TextBonus))
        if (auto* banner = o->GetComponent<TextBanner>()) banner->Show(BonusText);
    if (m_5moveAnim) m_5moveAnim->Play("HurryUp_Idle");
}

platform::Routine UI_ThreeMatch::Co_BonusTimeEffect(Board* /*board*/, bool /*truckbonus*/) {
    co_await platform::WaitFrame();
}

// ---- moves ------------------------------------------------------------------------------------------------------

void UI_ThreeMatch::MoveLimitSetting(int cnt) {
    // The count is stored even without a label; on the label it appears only when the punch ends.
    ShownMoves = cnt;
    MovePunch();
}

void UI_ThreeMatch::MovePunch() {
    if (!MoveLabel) return;
    const int cnt = ShownMoves;
    platform::Transform* t = MoveLabel->transform();
    // Ends a punch still running on this transform, so two sequences don't fight over its scale.
    platform::TweenManager::Kill(t);
    platform::UILabel* label = MoveLabel;
    platform::Sequence seq = platform::TweenManager::CreateSequence(t);
    seq.Append(platform::TransformTweens::Scale(t, PunchScale, PunchUp));
    seq.Append(platform::TransformTweens::Scale(t, 1.f, PunchDown));
    // The text changes only once the label has grown and shrunk back, about 0.1 seconds after the
    // call, and shows the count copied when the punch began.
    seq.OnComplete([label, cnt] { label->SetText(std::to_string(cnt)); });
}

void UI_ThreeMatch::MoveWarning() {
    HurryUpShown = true;
    if (platform::GameObject* o = Pooled(PF_MoveWarning))
        if (auto* banner = o->GetComponent<TextBanner>()) banner->Show(WarningText);
    if (m_5moveAnim) m_5moveAnim->Play("HurryUp");
    if (SoundManager* s = SoundManager::Instance()) s->PlayBGM("movehurryup", true, true, 1.f);
}

void UI_ThreeMatch::MoveWaring_Effect2() {
    ++MovePulseCount;
    // The label's own punch starts again, so its end still writes the count it was given.
    MovePunch();
}

// Adds the extra moves one at a time, with a growing label for each, then calls back. From 3 moves
// with 5 added the label shows 4, 5, 6, 7 and 8 over about 2.5 seconds. With cnt at 0 the callback
// runs straight away.
platform::Routine UI_ThreeMatch::CO_ADMoveLimitSetting(int _prvTotalcnt, int cnt, std::function<void()> _EndCallback) {
    int total = _prvTotalcnt;
    for (int i = 0; i < cnt; ++i) {
        if (MoveLabel) {
            platform::Transform* t = MoveLabel->transform();
            // Also drops a MovePunch in progress, which animates this same scale and would write
            // its own count at the end.
            platform::TweenManager::Kill(t);
            platform::TweenHandle grow = platform::TransformTweens::Scale(t, AdStepScale, AdStepTime);
            co_await platform::WaitUntil([grow] { return !grow.IsActive(); });
        } else {
            // Keeps the same pace when there is no label to animate.
            co_await platform::WaitSeconds(AdStepTime);
        }
        ++total;
        ShownMoves = total;
        if (MoveLabel) {
            MoveLabel->SetText(std::to_string(total));
            MoveLabel->transform()->SetLocalScale({1, 1, 1});
        }
        co_await platform::WaitFrame();
    }
    if (MoveLabel) MoveLabel->transform()->SetLocalScale({1, 1, 1});
    if (_EndCallback) _EndCallback();
}
